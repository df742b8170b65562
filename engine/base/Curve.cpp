/*
 * Reads keys from text and evaluates a smooth cubic through them. Parse settles a slope for each
 * key up front, so Evaluate only has to find the two keys around a time and blend them. Both rely
 * on key times that rise strictly, since they divide by the time between keys.
 */
#include "engine/base/Curve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/Strings.h"

namespace engine {

Curve Curve::Parse(std::string_view text) {
    constexpr std::string_view kLoop = "loop:";
    Curve curve;
    curve._loops = text.starts_with(kLoop);
    if (curve._loops) text.remove_prefix(kLoop.size());

    std::vector<Key>& keys = curve._keys;
    keys.clear();
    for (const std::string_view key : Split(text, ',')) {
        const std::vector<float> n = ParseFloats(key);
        // Split answers at least one piece, so a text without keys throws here and a parsed curve
        // has a key for Evaluate to start from.
        if (n.size() != 2 && n.size() != 3) throw std::invalid_argument("a key is a time, a value and maybe a slope");
        if (!keys.empty() && n[0] <= keys.back().time) throw std::invalid_argument("keys must be in rising time");
        // NAN can mark a missing slope because ParseFloats refuses it as input.
        keys.push_back({n[0], n[1], n.size() == 3 ? n[2] : NAN});
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!std::isnan(keys[i].slope)) continue;
        // An end key stands in for its own missing neighbour. In "0 0, 0.7 1.1, 1 1 0" the first
        // slope is 1.1 / 0.7 and the second (1 - 0) / (1 - 0) = 1. A lone key is both neighbours
        // and gets 0.
        const Key& before = keys[i == 0 ? 0 : i - 1];
        const Key& after = keys[std::min(i + 1, keys.size() - 1)];
        keys[i].slope = &before == &after ? 0 : (after.value - before.value) / (after.time - before.time);
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    const Key& first = _keys.front();
    const Key& last = _keys.back();
    const float length = last.time - first.time;
    // The floor also brings times before the first key into range: with keys from 0 to 2, 5
    // becomes 1 and -0.5 becomes 1.5.
    if (_loops && length > 0) time -= length * std::floor((time - first.time) / length);
    // Written as a negation so that a NaN time ends here too. Past both checks, the search below
    // finds a key that has one before it.
    if (!(time > first.time)) return first.value;
    if (time >= last.time) return last.value;

    const auto next = std::find_if(_keys.begin(), _keys.end(), [time](const Key& key) { return key.time > time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float span = b.time - a.time;
    const float t = (time - a.time) / span;
    const float u = 1 - t;
    // The result is a.value at t = 0 and b.value at t = 1. Multiplying by span turns slopes per
    // unit of time into slopes per unit of t.
    return a.value + (b.value - a.value) * t * t * (3 - 2 * t) + span * t * u * (a.slope * u - b.slope * t);
}

}  // namespace engine
