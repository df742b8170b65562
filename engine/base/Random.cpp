/*
 * Draws numbers and identifiers from two separate generators, seeded from the system's entropy
 * until Seed replaces that.
 */
#include "engine/base/Random.h"

#include <random>

#include "engine/base/Immortal.h"

namespace engine {
namespace {

std::uint64_t Entropy() {
    std::random_device device;
    return (std::uint64_t{device()} << 32U) | device();
}

struct Generators {
    std::mt19937_64 numbers{Entropy()};
    std::mt19937_64 identifiers{Entropy()};
    std::function<int(int, int)> source;
};

}  // namespace

int Random::Range(int min, int max) {
    auto& generators = Immortal<Generators>();
    // The source is asked before the empty-range check, so it must cope with such ranges itself.
    if (generators.source) return generators.source(min, max);
    if (max <= min) return min;
    // The distribution includes both ends, hence max - 1, which cannot overflow since max > min
    // here.
    return std::uniform_int_distribution<int>(min, max - 1)(generators.numbers);
}

void Random::Seed(std::uint64_t seed) {
    Immortal<Generators>().numbers.seed(seed);
    // The inverted seed keeps the two streams from being identical.
    Immortal<Generators>().identifiers.seed(~seed);
}

void Random::SetSource(std::function<int(int, int)> source) {
    Immortal<Generators>().source = std::move(source);
}

std::uint64_t Random::IdentifierBits() {
    return Immortal<Generators>().identifiers();
}

}  // namespace engine
