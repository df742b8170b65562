#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

template <class T>
class Type;

/// A ball's way through a clip, told by what it touches and when. The arcs and the spin in between follow from that,
/// so the ball still meets the foot after the foot's keys have changed.
struct Flight {
    struct Touch {
        static void Describe(Type<Touch>& type);

        float time = 0;
        /// The ball's centre is at `point` in the space of the object at the path `on`.
        std::string on = ".";
        Vec3 point{0};
        /// It does not fly here from the touch before, but stays in contact: it rests, rides along or rolls.
        bool isCarried = false;
        /// While it flies here, in metres a second squared.
        float gravity = 16;
        /// While it flies here, in degrees a second about each axis.
        Vec3 spin{-540, 90, 0};
    };

    static void Describe(Type<Flight>& type);

    std::string path;
    float radius = 0.14f;
    std::vector<Touch> touches;
};

/// A flight worked out for one body.
class Trajectory {
public:
    struct Place {
        Vec3 position{0};
        Quat rotation = kNoRotation;
    };
    /// Where a touch's point is at a time of the clip.
    using Locate = std::function<Vec3(const Flight::Touch& touch, float time)>;

    Trajectory(const Flight& flight, const Locate& locate);

    Place At(float time) const;

private:
    void Turn(const std::vector<Vec3>& turns);

    std::vector<Place> _samples;
};

}  // namespace engine
