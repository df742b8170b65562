/*
 * Turns the touches of a ball into a table of places, one for every hundredth of a second, and
 * reads places from it. The constructor lays down the positions and notes beside each how far the
 * ball turns on the way there. `Turn` then adds up those turns into rotations, and `At` blends
 * between neighbouring samples. `_samples` and `turns` must therefore stay equally long.
 */
#include "engine/animation/Flight.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/data/Type.h"
#include "engine/tween/Ease.h"

namespace engine {
namespace {

constexpr float kSampleSeconds = 0.01f;
constexpr Vec3 kUp{0, 1, 0};

// Rounds, so that a quotient just below 29 still gives sample 29.
int SampleAt(float time) {
    return static_cast<int>(std::lround(time / kSampleSeconds));
}

}  // namespace

void Flight::Touch::Describe(Type<Touch>& type) {
    type.Field("time", &Touch::time).Min(0);
    type.Field("on", &Touch::on);
    type.Field("point", &Touch::point);
    type.Field("carried", &Touch::isCarried);
    type.Field("gravity", &Touch::gravity);
    type.Field("spin", &Touch::spin);
}

void Flight::Describe(Type<Flight>& type) {
    type.Field("path", &Flight::path).Required();
    // Kept above zero because rolling divides by it.
    type.Field("radius", &Flight::radius).Min(0.01f);
    type.Items("Touch", &Flight::touches).Required();
}

Trajectory::Trajectory(const Flight& flight, const Locate& locate) {
    const Flight::Touch& first = flight.touches.front();
    // Until the first touch the ball waits at its point: a first touch at 0.5 s fills samples 0 to
    // 50. There must be at least one touch.
    _samples.resize(SampleAt(first.time) + 1, {locate(first, first.time)});
    // How far the ball turns before each sample: the axis, as long as the angle in radians.
    std::vector<Vec3> turns(_samples.size(), Vec3(0));

    for (std::size_t i = 1; i < flight.touches.size(); ++i) {
        const Flight::Touch& from = flight.touches[i - 1];
        const Flight::Touch& to = flight.touches[i];
        const Vec3 start = _samples.back().position;
        const Vec3 end = locate(to, to.time);
        const float span = to.time - from.time;
        // The difference of two rounded indices, so that rounding does not add up over many
        // touches. Two touches on the same sample give no steps, and so no division by zero.
        const int steps = SampleAt(to.time) - SampleAt(from.time);
        float rolled = 0;
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            if (to.isCarried) {
                // Both points are located anew at the time of the sample, so the ball rides along
                // with whatever moves beneath it while it shifts from one to the other.
                const Vec3 behind = locate(from, from.time + t * span);
                const Vec3 way = locate(to, from.time + t * span) - behind;
                const float share = Evaluate(Ease::InOutSine, t);
                _samples.push_back({behind + way * share});
                // The axis lies level and across the way, and its length is the level distance.
                // Rolling 0.28 m with a radius of 0.14 m gives 2 radians in all, dealt out by the
                // share gained in this step.
                turns.push_back(glm::cross(kUp, way) * (share - std::exchange(rolled, share)) / flight.radius);
            } else {
                // A straight line plus a parabola that is zero at both ends. With gravity 16 and a
                // span of 0.5 s, it rises 0.5 m above the line halfway.
                _samples.push_back({glm::mix(start, end, t) + kUp * (to.gravity / 2 * span * span * t * (1 - t))});
                turns.push_back(glm::radians(to.spin) * kSampleSeconds);
            }
        }
    }
    Turn(turns);
}

// The ball ends unturned, so that loops and the next clip join up. The difference is hidden where it spins anyway.
void Trajectory::Turn(const std::vector<Vec3>& turns) {
    Quat rotation = kNoRotation;
    float total = 0;
    for (std::size_t i = 0; i < turns.size(); ++i) {
        const float angle = glm::length(turns[i]);
        // The new turn goes on the left, so it is about the fixed axes and not the ball's own. A
        // zero turn has no axis and is skipped.
        if (angle > 0) rotation = glm::normalize(glm::angleAxis(angle, turns[i] / angle) * rotation);
        _samples[i].rotation = rotation;
        total += angle;
    }
    // A ball that never turned needs no correction, and the share below would divide by zero.
    if (total == 0) return;
    float turned = 0;
    for (std::size_t i = 0; i < turns.size(); ++i) {
        turned += glm::length(turns[i]);
        // The way back to unturned is spread by the turning done so far: after 4 of 10 radians,
        // 0.4 of it is applied. At the last sample it is whole and cancels the rotation.
        _samples[i].rotation *= glm::slerp(kNoRotation, glm::inverse(rotation), turned / total);
    }
}

Trajectory::Place Trajectory::At(float time) const {
    const float place = std::max(time, 0.0f) / kSampleSeconds;
    const auto index = static_cast<std::size_t>(place);
    // Past the end the last place holds. Before that, 0.237 s lies between samples 23 and 24, 0.7
    // of the way.
    if (index + 1 >= _samples.size()) return _samples.back();
    const Place& a = _samples[index];
    const Place& b = _samples[index + 1];
    const float t = glm::fract(place);
    return {glm::mix(a.position, b.position, t), glm::slerp(a.rotation, b.rotation, t)};
}

}  // namespace engine
