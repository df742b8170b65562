#pragma once

#include <functional>
#include <memory>

#include "engine/base/Curve.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

class Object;
struct RunningTween;

/// A change spread over game time, and the handle to it. Dropping the handle leaves it running.
///
///     Tween::Scale(card, Vec3(1), 0.5f).SetEase(Ease::OutBack).OnComplete(this, [this] { ShowFlag(); });
///
/// A tween starts from the value it finds at its first step, goes on while its target is switched off, and ends
/// silently when its target is destroyed. Of two that change one value, the later has the last word.
class Tween {
public:
    /// A handle to nothing.
    Tween() = default;

    /// Hands each step's value to `apply`, for as long as `owner` lives.
    static Tween Value(const Tracked* owner, float from, float to, float seconds, std::function<void(float)> apply);

    static Tween MoveAnchored(Object& target, Vec2 to, float seconds);
    static Tween MoveAnchoredY(Object& target, float to, float seconds);
    static Tween MoveWorld(Object& target, Vec3 to, float seconds);
    static Tween Scale(Object& target, Vec3 to, float seconds);
    /// Turns the shortest way to that local rotation.
    static Tween Rotate(Object& target, Vec3 degrees, float seconds);
    static Tween Size(Object& target, Vec2 to, float seconds);

    /// For a component with a `color`.
    template <class T>
    static Tween Tint(T& target, Color to, float seconds) {
        return Change(
            target, to.AsVec4(), seconds, [&target] { return target.color.AsVec4(); },
            [&target](Vec4 value) { target.color = Color::From(value); });
    }
    /// For a component with an `alpha`.
    template <class T>
    static Tween Alpha(T& target, float to, float seconds) {
        return Change(
            target, Vec4(to), seconds, [&target] { return Vec4(target.alpha); },
            [&target](Vec4 value) { target.alpha = value.x; });
    }

    /// Without one it is linear.
    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    /// Plays forward and back that many times, and at least once. Each way takes the tween's whole time.
    Tween SetPingPong(int loops) const;
    /// These are skipped once `listener` is destroyed.
    Tween OnUpdate(const Tracked* listener, std::function<void()> callback) const;
    Tween OnComplete(const Tracked* listener, std::function<void()> callback) const;

    bool IsRunning() const;
    /// Leaves the value where it is, and does not complete.
    void Cancel() const;
    static void CancelAll();

private:
    friend class FrameLoop;

    static void StepAll();
    static Tween Start(const Tracked& owner, float seconds, std::function<void(float share)> apply);
    static Tween Change(const Tracked& owner, Vec4 to, float seconds, std::function<Vec4()> get,
                        std::function<void(Vec4)> set);

    std::weak_ptr<RunningTween> _running;
};

}  // namespace engine
