/*
 * Reads keys from text and works out the value between them. `Parse` checks the entries one by one
 * and calls `FindSlopes` at the end, since a slope needs the keys on both sides. `Evaluate` finds
 * the two keys around a time and goes by the ease of the later one, or by the slopes of both if it
 * has none.
 */
#include "engine/animation/Keys.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/base/Strings.h"
#include "engine/data/Codec.h"

namespace engine {
namespace {

template <class V>
V Read(std::string_view text) {
    V value{};
    Codec<V>::Read(Source(text), value);
    return value;
}

Vec4 ParseValue(std::string_view text, int width) {
    // Fills all four components, as a single number does below, so that it suits any width.
    if (text == "true" || text == "false") return Vec4(text == "true" ? 1 : 0);
    if (text.starts_with('#')) return Read<Color>(text).AsVec4();

    const std::vector<float> numbers = ParseFloats(text);
    if (numbers.size() == 1) return Vec4(numbers[0]);
    // `width` may be at most 4, as the numbers are copied into a `Vec4`. Components beyond it stay
    // 0.
    if (std::ssize(numbers) != width) throw std::invalid_argument(fmt::format("\"{}\" is not {} numbers", text, width));
    Vec4 value{0};
    std::copy(numbers.begin(), numbers.end(), &value.x);
    return value;
}

}  // namespace

Keys Keys::Parse(std::string_view text, int width) {
    Keys keys;
    for (const std::string_view entry : Split(text, ',')) {
        const std::vector<std::string_view> sides = Split(entry, ':');
        if (sides.size() != 2 || Trim(sides[1]).empty()) {
            throw std::invalid_argument(fmt::format("\"{}\" is not a key \"time: value\"", Trim(entry)));
        }
        Key key{.time = ParseFloat(Trim(sides[0]))};
        // Equal times are refused too, since slopes and `Evaluate` divide by the time between
        // keys.
        if (!keys._keys.empty() && key.time <= keys.EndTime())
            throw std::invalid_argument("keys must be in rising time");

        std::string_view value = Trim(sides[1]);
        // A last word with a capital is an ease: "1 OutBack" leaves "1" as the value. `true` and
        // "#RRGGBB" do not begin with one. The check above made sure that there is a word.
        if (const std::string_view last = Words(value).back(); std::isupper(static_cast<unsigned char>(last[0]))) {
            key.ease = Read<Ease>(last);
            value = Trim(value.substr(0, value.size() - last.size()));
        }
        key.value = ParseValue(value, width);
        keys._keys.push_back(key);
    }
    keys.FindSlopes();
    return keys;
}

// The harmonic mean of the slopes on both sides, and flat at a peak or beside a hold: so a planted foot stays put.
void Keys::FindSlopes() {
    const auto slopeAfter = [this](std::size_t i) {
        return (_keys[i + 1].value - _keys[i].value) / (_keys[i + 1].time - _keys[i].time);
    };
    // The first and last key keep slope 0, so the curve starts and ends flat.
    for (std::size_t i = 1; i + 1 < _keys.size(); ++i) {
        const Vec4 in = slopeAfter(i - 1);
        const Vec4 out = slopeAfter(i);
        for (int n = 0; n < Vec4::length(); ++n) {
            // Slopes of 1 and 3 give 1.5, nearer to the gentler one. With opposite signs or a zero
            // it stays 0.
            if (in[n] * out[n] > 0) _keys[i].slope[n] = 2 * in[n] * out[n] / (in[n] + out[n]);
        }
    }
}

void Keys::MakeStepped() {
    for (Key& key : _keys) key.ease = key.ease.value_or(Ease::Step);
}

Vec4 Keys::Evaluate(float time) const {
    // The first key later than `time`, so a time exactly on a key belongs to the stretch after it.
    const auto next = std::partition_point(_keys.begin(), _keys.end(), [time](const Key& k) { return k.time <= time; });
    // Needs at least one key.
    if (next == _keys.begin()) return next->value;
    const Key& a = *(next - 1);
    if (next == _keys.end()) return a.value;

    const Key& b = *next;
    const float span = b.time - a.time;
    const float t = (time - a.time) / span;
    // `engine::` is needed because the member of the same name hides the function.
    if (b.ease) return glm::mix(a.value, b.value, engine::Evaluate(*b.ease, t));
    const float u = 1 - t;
    // A cubic Hermite curve through both values. The slopes are per second, hence the factor
    // `span`. With both at 0, a quarter of the way in time is about 0.16 of the way in value.
    return a.value + (b.value - a.value) * t * t * (3 - 2 * t) + span * t * u * (a.slope * u - b.slope * t);
}

}  // namespace engine
