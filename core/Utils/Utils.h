#pragma once

#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Random.h"

/// Random choices, and the pointer whether it is the mouse or the first touch.
class Utils {
public:
    /// One element, chosen uniformly in a single pass; the default value for an empty sequence.
    template <class Sequence>
    static auto GetRandomElement(Sequence&& sequence) {
        std::remove_cvref_t<decltype(*sequence.begin())> chosen{};
        int seen = 0;
        for (const auto& element : sequence) {
            if (engine::Random::Range(0, ++seen) == 0) chosen = element;
        }
        return chosen;
    }

    template <class T>
    static void Shuffle(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count - 1; ++i) std::swap(list[i], list[engine::Random::Range(i, count)]);
    }

    template <class T>
    static std::vector<T> ShuffledCopy(std::vector<T> list) {
        Shuffle(list);
        return list;
    }

    /// An index other than `except`, if the list has another. Throws for an empty list.
    template <class T>
    static int RandomIndexExcept(const std::vector<T>& list, int except) {
        if (list.empty()) throw std::out_of_range("[Utils/RandomIndexExcept] The list is empty");
        const int count = static_cast<int>(list.size());
        return (except + engine::Random::Range(1, count)) % count;
    }

    template <class T>
    // Not called by the game; kept on purpose.
    static T RandomElementExcept(const std::vector<T>& list, int except) {
        return list.at(RandomIndexExcept(list, except));
    }

    static engine::Vec2 GetInputPosition();
    static bool GetClickStarted();
    static bool GetClickOngoing();
    /// A touch that the system cancelled does not count.
    static bool GetClickEnded();
};
