/*
 * Runs changes that are spread over time. Start puts a RunningTween in one process-wide list, and
 * handles hold only weak pointers to it, so they turn inert once it is erased. StepAll steps the
 * entries: each turns its elapsed time into a share of the way, bends it by the ease and hands it
 * to `apply`. Ended tweens are erased after the pass. The owner's lifetime is checked before each
 * step, which is what lets the property tweens capture their target by reference.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <vector>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Object.h"

namespace engine {

struct RunningTween {
    struct Callback {
        Lifetime listener;
        std::function<void()> call;

        void operator()() const {
            // The function is tested first, so a callback that was not set never asks about its
            // listener.
            if (call && !listener.IsOver()) call();
        }
    };

    // Start fills the first three fields by position, so their order matters.
    Lifetime owner;
    float seconds = 0;
    std::function<void(float share)> apply;
    std::function<float(float progress)> ease = [](float progress) { return progress; };
    Callback onUpdate;
    Callback onComplete;
    /// Odd legs run backwards.
    int legs = 1;
    /// Negative during the delay.
    float elapsed = 0;
    // Set by cancelling, completing or throwing; StepAll then erases the tween.
    bool isStopped = false;

    bool IsRunning() const { return !isStopped && !owner.IsOver(); }

    // Any callback may cancel the tween or destroy its owner, so that is asked again after each.
    void Step() {
        elapsed += Time::Delta();
        if (elapsed < 0) return;
        const float allLegs = static_cast<float>(legs);
        // Time counted in legs and held at the last, so a long frame lands exactly on the end. A
        // tween of zero seconds is done at its first step after the delay.
        const float legsDone = seconds > 0 ? std::min(elapsed / seconds, allLegs) : allLegs;
        // Folds the legs into a rise and a fall: 0.25 gives 0.25, 1.25 gives 0.75, and 2 gives 0.
        // So a single leg ends at 1 and a ping-pong where it began.
        apply(ease(1 - std::abs(1 - std::fmod(legsDone, 2.0f))));
        if (IsRunning()) onUpdate();
        if (!IsRunning() || legsDone < allLegs) return;
        // Comes before the callback, so the tween already counts as ended while its completion
        // runs.
        isStopped = true;
        onComplete();
    }
};

namespace {

std::vector<std::shared_ptr<RunningTween>>& AllTweens() {
    return Immortal<std::vector<std::shared_ptr<RunningTween>>>();
}

}  // namespace

Tween Tween::Start(const Tracked& owner, float seconds, std::function<void(float)> apply) {
    Tween tween;
    // The list owns the tween and the handle merely watches it.
    tween._running = AllTweens().emplace_back(
        std::make_shared<RunningTween>(RunningTween{owner.GetLifetime(), seconds, std::move(apply)}));
    return tween;
}

Tween Tween::Change(const Tracked& owner, Vec4 to, float seconds, std::function<Vec4()> get,
                    std::function<void(Vec4)> set) {
    // The lambda keeps `from` between calls, so later steps still mix from the first reading
    // although `set` has changed the target since.
    return Start(owner, seconds,
                 [to, get = std::move(get), set = std::move(set), from = std::optional<Vec4>()](float share) mutable {
                     if (!from) from = get();
                     set(glm::mix(*from, to, share));
                 });
}

Tween Tween::Value(const Tracked* owner, float from, float to, float seconds, std::function<void(float)> apply) {
    // The share is not clamped, so an ease that overshoots, such as OutBack, carries the value
    // past `to` for a while.
    return Start(*owner, seconds, [=, apply = std::move(apply)](float share) { apply(std::lerp(from, to, share)); });
}

Tween Tween::MoveAnchored(Object& target, Vec2 to, float seconds) {
    return Change(
        target, ToNumbers(to), seconds, [&target] { return ToNumbers(target.AnchoredPosition()); },
        [&target](Vec4 value) { target.SetAnchoredPosition(value); });
}

Tween Tween::MoveAnchoredY(Object& target, float to, float seconds) {
    // The one number fills all four places, and only x is read back.
    return Change(
        target, Vec4(to), seconds, [&target] { return Vec4(target.position.y); },
        [&target](Vec4 value) { target.position.y = value.x; });
}

Tween Tween::MoveWorld(Object& target, Vec3 to, float seconds) {
    return Change(
        target, ToNumbers(to), seconds, [&target] { return ToNumbers(target.WorldPosition()); },
        [&target](Vec4 value) { target.SetWorldPosition(value); });
}

Tween Tween::Scale(Object& target, Vec3 to, float seconds) {
    return Change(
        target, ToNumbers(to), seconds, [&target] { return ToNumbers(target.scale); },
        [&target](Vec4 value) { target.scale = value; });
}

Tween Tween::Size(Object& target, Vec2 to, float seconds) {
    return Change(
        target, ToNumbers(to), seconds, [&target] { return ToNumbers(target.size); },
        [&target](Vec4 value) { target.size = value; });
}

Tween Tween::Rotate(Object& target, Vec3 degrees, float seconds) {
    // Does not go through Change, because mixing the four numbers of a rotation would not turn it
    // evenly.
    return Start(target, seconds,
                 [&target, to = FromEuler(degrees), from = std::optional<Quat>()](float share) mutable {
                     if (!from) from = target.rotation;
                     target.rotation = glm::normalize(glm::slerp(*from, to, share));
                 });
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto tween = _running.lock()) tween->ease = [ease](float progress) { return Evaluate(ease, progress); };
    return *this;
}

Tween Tween::SetEase(Curve curve) const {
    if (const auto tween = _running.lock()) tween->ease = std::bind_front(&Curve::Evaluate, std::move(curve));
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // The delay is time still owed: 0.5 seconds start the clock at -0.5, and Step applies nothing
    // until it reaches 0. On a tween under way this starts the clock anew.
    if (const auto tween = _running.lock()) tween->elapsed = -seconds;
    return *this;
}

Tween Tween::SetPingPong(int loops) const {
    // Two legs to a loop: 3 loops make 6 legs and last six times `seconds`.
    if (const auto tween = _running.lock()) tween->legs = 2 * std::max(loops, 1);
    return *this;
}

Tween Tween::OnUpdate(const Tracked* listener, std::function<void()> callback) const {
    if (const auto tween = _running.lock()) tween->onUpdate = {listener->GetLifetime(), std::move(callback)};
    return *this;
}

Tween Tween::OnComplete(const Tracked* listener, std::function<void()> callback) const {
    if (const auto tween = _running.lock()) tween->onComplete = {listener->GetLifetime(), std::move(callback)};
    return *this;
}

bool Tween::IsRunning() const {
    const auto tween = _running.lock();
    return tween && tween->IsRunning();
}

void Tween::Cancel() const {
    // Only marks the tween. Erasing it here could shift the list under StepAll when a callback
    // cancels.
    if (const auto tween = _running.lock()) tween->isStopped = true;
}

void Tween::CancelAll() {
    for (const auto& tween : AllTweens()) tween->isStopped = true;
}

// By index, since callbacks start further tweens. Those take their first step in the next frame.
void Tween::StepAll() {
    auto& tweens = AllTweens();
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        // Refers to the tween itself and not to its place in the list, so it holds when a callback
        // makes the list grow.
        RunningTween& tween = *tweens[i];
        try {
            if (tween.IsRunning()) tween.Step();
        } catch (...) {
            // A tween that throws is ended, and the rest still get their step.
            tween.isStopped = true;
            Log::Exception(std::current_exception());
        }
    }
    // Also drops tweens whose owner was destroyed, and those cancelled before their first step.
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsRunning(); });
}

}  // namespace engine
