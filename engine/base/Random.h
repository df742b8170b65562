#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// The game's random numbers. Main thread only.
class Random {
public:
    /// A whole number from `min` up to but not including `max`; `min` when that range is empty.
    static int Range(int min, int max);

    /// Makes the numbers, and new GUIDs, repeat from run to run.
    static void Seed(std::uint64_t seed);
    /// Lets `source` answer every `Range`; an empty one restores the generator.
    static void SetSource(std::function<int(int min, int max)> source);

private:
    friend class Guid;
    /// A stream of its own, so that copying a card does not change the next shuffle.
    static std::uint64_t IdentifierBits();
};

}  // namespace engine
