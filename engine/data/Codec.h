/*
 * Picks at compile time how a field's type is read from a `Source`. The general `Codec` handles
 * enums, parsed types and described structs, and passes the rest to `ReadValue`; specialisations
 * cover references, assets, lists and events. `ToNumbers` and `FromNumbers` carry numeric values
 * into a common form of four floats and back, which lets bounds be checked without knowing the
 * type.
 */
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Names.h"
#include "engine/base/Ref.h"
#include "engine/data/Source.h"

namespace engine {

// Defined in `Type.h`, which itself includes this header, so code that instantiates the codecs
// needs that one too.
template <class T>
const TypeInfo& TypeOf();

void ReadValue(const Source& source, bool& value);
void ReadValue(const Source& source, int& value);
void ReadValue(const Source& source, float& value);
void ReadValue(const Source& source, std::string& value);
/// One number stands for all of a vector's; two numbers leave a `Vec3`'s z as it is.
void ReadValue(const Source& source, Vec2& value);
void ReadValue(const Source& source, Vec3& value);
void ReadValue(const Source& source, Vec4& value);
/// "#RRGGBB", "#RRGGBBAA", or three or four numbers.
void ReadValue(const Source& source, Color& value);
int ReadEnum(const Source& source, std::span<const std::string_view> names);

/// How a field of type `V` is read from data. Besides the types below, `V` may be a scoped enum, a type with a static
/// `Parse(std::string_view)`, or a struct with a `Describe` of its own.
template <class V>
struct Codec {
    static void Read(const Source& source, V& value) {
        // The order of the branches matters: a type with both `Parse` and `Describe` is read by
        // `Parse`.
        if constexpr (std::is_enum_v<V>) {
            value = static_cast<V>(ReadEnum(source, EnumNames<V>()));
        } else if constexpr (requires { V::Parse(source.Text()); }) {
            value = V::Parse(source.Text());
        } else if constexpr (requires { &V::Describe; }) {
            static_assert(!std::is_base_of_v<Described, V>, "hold it by Ref or std::shared_ptr");
            // The struct is filled in place and then checked for required fields. It is not
            // `Described`, so no `OnLoaded` follows.
            source.ReadFields(TypeOf<V>(), &value);
            source.Check(TypeOf<V>(), &value);
        } else {
            ReadValue(source, value);
        }
    }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(const Source& source, Ref<T>& value) {
        // Empty text gives null, which the cast keeps. The cast itself checks nothing and relies
        // on the resolver returning a `T`.
        value = static_cast<T*>(source.ResolveReference(TypeOf<T>()));
    }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(const Source& source, std::shared_ptr<T>& value) {
        // A field may point to a const asset, but the type information is that of the plain type.
        value = std::static_pointer_cast<T>(source.ResolveAsset(TypeOf<std::remove_const_t<T>>()));
    }
};

template <class V>
struct Codec<std::vector<V>> {
    static void Read(const Source& source, std::vector<V>& value) {
        // Reading replaces the old list. Fields made by `Type::Items` call `Append` directly
        // instead and so add to it.
        value.clear();
        for (const Source& item : source.Items()) {
            item.Located({}, [&] { Append(item, value); });
        }
    }

    // Each item is read into a new element, so whatever the data leaves out keeps the default of
    // `V`.
    static void Append(const Source& item, std::vector<V>& value) { Codec<V>::Read(item, value.emplace_back()); }
};

template <class... Args>
struct Codec<Event<Args...>> {
    static void Read(const Source& source, Event<Args...>& event) {
        const std::type_info* argument = nullptr;
        // The comma fold picks out the sole argument's type. With no argument or several, the
        // pointer stays null, and an operation that takes an argument must then get its value from
        // the data.
        if constexpr (sizeof...(Args) == 1) argument = (&typeid(Args), ...);

        event.List().RemoveAll(true);
        for (const Source& item : source.Items()) {
            const Source::Call call = item.ResolveCall(argument);
            auto entry = event.MakeEntry(call.target, [invoke = call.invoke]([[maybe_unused]] const Args&... args) {
                // A single argument travels inside a `std::any`. Several are not passed on, and
                // the call gets an empty one.
                if constexpr (sizeof...(Args) == 1) {
                    invoke(args...);
                } else {
                    invoke({});
                }
            });
            entry.isWired = true;
            event.List().Add(std::move(entry));
        }
    }
};

/// How many numbers animation and bounds see in a `V`.
template <class V>
inline constexpr int kNumberCount = std::is_arithmetic_v<V>                               ? 1
                                    : std::is_same_v<V, Vec2>                             ? 2
                                    : std::is_same_v<V, Vec3>                             ? 3
                                    : std::is_same_v<V, Vec4> || std::is_same_v<V, Color> ? 4
                                                                                          : 0;

template <class V>
Vec4 ToNumbers(const V& value) {
    if constexpr (std::is_same_v<V, Color>) {
        return value.AsVec4();
    } else if constexpr (std::is_arithmetic_v<V>) {
        return {static_cast<float>(value), 0, 0, 0};
    } else {
        // Unused components stay 0: a `Vec2` of 3 and 4 becomes 3, 4, 0, 0.
        Vec4 numbers{0};
        for (int i = 0; i < kNumberCount<V>; ++i) numbers[i] = value[i];
        return numbers;
    }
}

template <class V>
V FromNumbers(Vec4 numbers) {
    if constexpr (std::is_same_v<V, Color>) {
        return Color::From(numbers);
    } else if constexpr (std::is_integral_v<V>) {
        // Rounds to the nearest whole number, halves away from zero: 2.5 gives 3, and -2.5 gives
        // -3. A bool becomes true at 0.5, which rounds to 1.
        return static_cast<V>(std::lround(numbers.x));
    } else if constexpr (std::is_floating_point_v<V>) {
        return numbers.x;
    } else {
        return V(numbers);
    }
}

}  // namespace engine
