/*
 * Keeps one list of services, which lookup, removal and shutdown all work on. A request searches
 * the list by type and, on a miss, constructs, prepares and lists a new service. Shutdown ends
 * them in order of priority and empties the list, so a later request starts afresh.
 */
#include "kestrin/Service/ServiceProvider.h"

#include <algorithm>
#include <vector>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/base/Names.h"

namespace Kestrin {
namespace {

/// In the order of registration.
std::vector<std::shared_ptr<IService>>& Services() {
    return engine::Immortal<std::vector<std::shared_ptr<IService>>>();
}

std::shared_ptr<IService> Find(const std::type_info& type) {
    for (const auto& service : Services()) {
        const IService& instance = *service;
        // Compares the exact dynamic type, so a class derived from the requested one does not
        // match; `FindFirst` accepts those.
        if (typeid(instance) == type) return service;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<IService> ServiceProvider::FindOrCreate(const std::type_info& type,
                                                        std::shared_ptr<IService> (*create)()) {
    std::shared_ptr<IService> service = Find(type);
    if (service) return service;
    try {
        service = create();
    } catch (const std::exception&) {
        engine::Log::Error("[ServiceProvider]: Error while creating {} service.", engine::NameOf(type));
        return nullptr;
    }
    // The service is not listed yet, so `Preprocess` must not request its own type: that would
    // create a second one.
    service->Preprocess();
    Services().push_back(service);
    return service;
}

std::shared_ptr<IService> ServiceProvider::FindFirst(bool (*isMatch)(IService&)) {
    for (const auto& service : Services()) {
        if (isMatch(*service)) return service;
    }
    engine::Log::Error("[ServiceProvider]: No concrete service initialized for this abstraction.");
    return nullptr;
}

bool ServiceProvider::Remove(const std::type_info& type) {
    const std::shared_ptr<IService> service = Find(type);
    if (!service) return false;
    // Still listed at this point, and `service` keeps it alive past the erase.
    service->Postprocess();
    std::erase(Services(), service);
    return true;
}

void ServiceProvider::Shutdown() {
    // A copy, so that a `Postprocess` that requests a service cannot disturb the loop.
    auto services = Services();
    // Equal priorities keep their order of registration: 1, 0, 0 ends the second, the third, then
    // the first.
    std::stable_sort(services.begin(), services.end(), ServicePriorityComparer());
    for (const auto& service : services) service->Postprocess();
    Services().clear();
}

}  // namespace Kestrin
