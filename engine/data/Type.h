/*
 * Builds the type information that loading and cloning work from. The first `TypeOf<T>` runs
 * `BuildType`, which records how to create and recognise a `T` and then lets `Describe` add fields
 * and operations through a `Type<T>`; later calls return the same object. Member pointers, getters
 * and setters are wrapped in functions that take a `void*`, so callers need not know the type.
 * That pointer must come from a `Described*` for `Described` types and from a `T*` for others.
 */
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/data/Codec.h"
#include "engine/data/TypeInfo.h"

namespace engine {

// A declaration is enough for `std::is_base_of_v` below, which needs the derived type complete but
// not the base.
class Component;

/// What a type's `static void Describe(Type<T>&)` writes its fields and operations into. That one list serves loading,
/// cloning, animation and checking. A type without a `Describe` of its own has its base's.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : _info(info) {}

    /// Takes over the fields and operations of a base class.
    template <class B>
    void Base() {
        static_assert(std::is_base_of_v<B, T>);
        // Describes the base first if that has not happened yet. For `Described` types, the copied
        // functions start from the shared `Described` pointer and so work on a `T` unchanged.
        const TypeInfo& base = TypeOf<B>();
        _info.fields.insert(_info.fields.end(), base.fields.begin(), base.fields.end());
        _info.operations.insert(_info.operations.end(), base.operations.begin(), base.operations.end());
    }

    template <class V, class Owner>
    FieldInfo& Field(const char* name, V Owner::*member) {
        // The returned reference lets a description add limits or `Required`. Use it at once,
        // since it points into a list that grows with the next field.
        FieldInfo& field = AddField<V>(name, [member](void* t) -> V& { return Of(t).*member; });
        field.read = [member](void* t, const Source& source) { Codec<V>::Read(source, Of(t).*member); };
        if constexpr (kNumberCount<V> > 0) {
            field.setNumbers = [member](void* t, Vec4 numbers) { Of(t).*member = FromNumbers<V>(numbers); };
        }
        // Only assets are cloned.
        if constexpr (std::is_base_of_v<Asset, T>) {
            field.copy = [member](void* t, void* original) { Of(t).*member = Of(original).*member; };
        }
        return field;
    }

    /// A field behind a getter and a setter: methods, or lambdas that take the instance first.
    template <class Getter, class Setter>
    FieldInfo& Property(const char* name, Getter get, Setter set) {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        FieldInfo& field = AddField<V>(name, [get](void* t) -> V { return std::invoke(get, Of(t)); });
        field.read = [get, set](void* t, const Source& source) {
            // Starts from the current value, so text that sets just a part, such as two numbers
            // for a `Vec3`, keeps the rest. If reading throws, the setter is not called.
            V value = std::invoke(get, Of(t));
            Codec<V>::Read(source, value);
            std::invoke(set, Of(t), std::move(value));
        };
        if constexpr (kNumberCount<V> > 0) {
            field.setNumbers = [set](void* t, Vec4 numbers) { std::invoke(set, Of(t), FromNumbers<V>(numbers)); };
        }
        if constexpr (std::is_base_of_v<Asset, T>) {
            field.copy = [get, set](void* t, void* from) { std::invoke(set, Of(t), std::invoke(get, Of(from))); };
        }
        return field;
    }

    /// A list written as repeated child elements named `element`, with nothing around them.
    template <class V, class Owner>
    FieldInfo& Items(const char* element, std::vector<V> Owner::*member) {
        // `Field` supplies copying and the emptiness test for the whole list. Only reading is
        // replaced: each matching element appends one item, and items already there stay.
        FieldInfo& field = Field(element, member);
        field.form = FieldInfo::Form::Repeated;
        field.read = [member](void* t, const Source& item) { Codec<std::vector<V>>::Append(item, Of(t).*member); };
        return field;
    }

    /// A list of assets written as child elements, each named after its type.
    template <class A, class Owner>
    FieldInfo& Children(const char* name, std::vector<std::shared_ptr<A>> Owner::*member) {
        FieldInfo& field = Items(name, member);
        // This form lets `FieldFor` accept elements that match no field by name, so entries can
        // carry their type's name.
        field.form = FieldInfo::Form::Children;
        return field;
    }

    template <class Result, class Owner>
    void Operation(const char* name, Result (Owner::*method)()) {
        // The null argument type makes `ResolveCall` refuse a `value` for this operation. Whatever
        // the method returns is dropped.
        _info.operations.push_back(
            {name, nullptr, {}, [method](Described& target, const std::any&) { (static_cast<T&>(target).*method)(); }});
    }

    template <class Result, class Owner, class Param>
    void Operation(const char* name, Result (Owner::*method)(Param)) {
        using V = std::remove_cvref_t<Param>;
        // `V` has no const or reference, so a method taking `const std::string&` gets its constant
        // stored as a `std::string`.
        const auto read = [](const Source& source) {
            V value{};
            Codec<V>::Read(source, value);
            return std::any(std::move(value));
        };
        // `std::any_cast` throws unless the type matches exactly; the recorded `typeid(V)` lets
        // `ResolveCall` check that beforehand.
        _info.operations.push_back({name, &typeid(V), read, [method](Described& target, const std::any& argument) {
                                        (static_cast<T&>(target).*method)(std::any_cast<const V&>(argument));
                                    }});
    }

private:
    static T& Of(void* target) {
        if constexpr (std::is_base_of_v<Described, T>) {
            // With several bases, the `Described` part may lie at another address than the `T`.
            // Going through `Described*` lets the compiler adjust the pointer, which a direct cast
            // from `void*` would not.
            return static_cast<T&>(*static_cast<Described*>(target));
        } else {
            return *static_cast<T*>(target);
        }
    }

    template <class V, class Get>
    FieldInfo& AddField(const char* name, Get get) {
        FieldInfo& field = _info.fields.emplace_back();
        field.name = name;
        field.numberCount = kNumberCount<V>;
        field.isDiscrete = std::is_integral_v<V>;
        // Numeric types come first and so get no emptiness test, which means `Required` has no
        // effect on them. Strings and lists use `empty()`, pointers a comparison with null.
        if constexpr (kNumberCount<V> > 0) {
            field.getNumbers = [get](void* target) { return ToNumbers<V>(get(target)); };
        } else if constexpr (requires(V& value) { value.empty(); }) {
            field.isEmpty = [get](void* target) { return get(target).empty(); };
        } else if constexpr (requires(V& value) { value == nullptr; }) {
            field.isEmpty = [get](void* target) { return !get(target); };
        }
        return field;
    }

    TypeInfo& _info;
};

namespace detail {

// `Describer` is deduced from the function's parameter. When `T` merely inherits `Describe`, it is
// the base, whose list is then copied. A type with its own `Describe` adds to what it takes over,
// and one derived from `Component` gets that class's fields first without asking.
template <class T, class Describer>
void Describe(Type<T>& type, void (*describe)(Type<Describer>&)) {
    if constexpr (!std::is_same_v<T, Describer>) {
        type.template Base<Describer>();
    } else {
        if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>) type.template Base<Component>();
        describe(type);
    }
}

template <class T>
const TypeInfo& BuildType() {
    TypeInfo& info = TypeInfo::Declare(typeid(T));
    if constexpr (std::is_base_of_v<Described, T>) {
        info.isInstance = [](const Described& instance) { return dynamic_cast<const T*>(&instance) != nullptr; };
        // Abstract types fail this test too. They can still serve as the base that
        // `Source::Create` checks against, but cannot be created themselves.
        if constexpr (std::is_default_constructible_v<T>) {
            info.create = []() -> std::unique_ptr<Described> { return std::make_unique<T>(); };
        }
    }
    if constexpr (requires { &T::FromFile; }) {
        info.fromFile = [](const AssetFile& file) -> std::shared_ptr<Asset> { return T::FromFile(file); };
        info.extension = T::kExtension;
    }
    if constexpr (requires { &T::Describe; }) {
        Type<T> type(info);
        Describe(type, &T::Describe);
    }
    return info;
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    // The local static is built once, on first use. `Describe` must not lead back to `TypeOf` of
    // the same type, since re-entering the initialisation is undefined. Field readers call
    // `TypeOf` when they run, not while being described, so types may refer to each other.
    static const TypeInfo& info = detail::BuildType<T>();
    return info;
}

/// Lets data name `T`, without its namespace, as an element.
template <class T>
void RegisterType() {
    // Describes `T` too, if nothing has done so before.
    TypeInfo::Register(TypeOf<T>());
}

}  // namespace engine
