#pragma once

#include <memory>
#include <typeinfo>

#include "kestrin/Service/IService.h"

namespace Kestrin {

/// Creates each service on its first request and shuts them all down together. Main thread only.
class ServiceProvider {
public:
    struct ServicePriorityComparer {
        bool operator()(const std::shared_ptr<IService>& x, const std::shared_ptr<IService>& y) const {
            return x->Priority() < y->Priority();
        }
    };

    /// Null, with an error, when the service cannot be constructed.
    template <class T>
    static std::shared_ptr<T> GetService() {
        const auto create = []() -> std::shared_ptr<IService> { return std::make_shared<T>(); };
        return std::static_pointer_cast<T>(FindOrCreate(typeid(T), create));
    }

    /// The first registered service that is a `T`. Null, with an error, when none is.
    template <class T>
    // Not called by the game; kept on purpose.
    static std::shared_ptr<T> GetAbstract() {
        const auto isMatch = [](IService& service) { return dynamic_cast<T*>(&service) != nullptr; };
        return std::dynamic_pointer_cast<T>(FindFirst(isMatch));
    }

    template <class T>
    // Not called by the game; kept on purpose.
    static bool RemoveService() {
        return Remove(typeid(T));
    }

    static void Shutdown();

private:
    static std::shared_ptr<IService> FindOrCreate(const std::type_info& type, std::shared_ptr<IService> (*create)());
    static std::shared_ptr<IService> FindFirst(bool (*isMatch)(IService&));
    static bool Remove(const std::type_info& type);
};

}  // namespace Kestrin
