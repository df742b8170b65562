#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>

#include "core/DataManagement/Serializers/JsonDefaultSerializer.h"

/// Knows which serializer a record type uses. A record with a stored form of its own, such as the deck record, declares
/// `static ISerializer<T>& Serializer();` and so needs no mention here. Every other one is plain JSON.
class SerializationHandler {
public:
    /// The same instance every time. Throws `ArgumentException` unless `U` is text.
    template <class T, class U = std::string>
    static ISerializer<T, U>& GetSerializer() {
        if constexpr (!std::is_same_v<U, std::string>) {
            ThrowNoSerializer(typeid(T), typeid(U));
        } else if constexpr (requires { T::Serializer(); }) {
            return T::Serializer();
        } else {
            return JsonDefaultSerializer<T>::Instance();
        }
    }

private:
    [[noreturn]] static void ThrowNoSerializer(const std::type_info& record, const std::type_info& form);
};
