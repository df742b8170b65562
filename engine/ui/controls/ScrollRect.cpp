/*
 * Moves content within its parent by drag, fling and wheel, and brings it back when it is past an
 * end. Pointer events set the position directly, while a step for each frame measures the drag's
 * speed or, once the grip is gone, lets the content coast. Both work within the travel, the range
 * of anchored positions computed afresh from the current sizes. The presence of a grip is what
 * tells dragging from coasting, so whatever ends a drag has to clear it.
 */
#include "engine/ui/controls/ScrollRect.h"

#include <cmath>
#include <stdexcept>

#include "engine/base/Immortal.h"
#include "engine/base/Roster.h"
#include "engine/base/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/layout/Layout.h"

namespace engine {
namespace {

using Kind = PointerEvent::Kind;

/// The share of the finger's travel that the content follows as it first goes past an end.
constexpr float kGive = 0.5f;
/// How briskly the content returns to an end, per second.
constexpr float kSpring = 16;
/// A fling's speed is the drag's, averaged over about this long.
constexpr float kFlingSeconds = 0.05f;
// Movement slower than this, in units per second, counts as standing still.
constexpr float kRestingSpeed = 8;
constexpr float kRestingDistance = 0.25f;

/// How far content that is pulled that far past an end goes: never further than `limit`.
Vec2 Stretch(Vec2 pull, Vec2 limit) {
    // With a limit of 200, a pull of 100 shows as 50 / 1.25 = 40. However large the pull, the
    // result stays short of the limit.
    return pull * kGive / (1.0f + glm::abs(pull) * kGive / limit);
}

Vec2 PullBehind(Vec2 stretch, Vec2 limit) {
    // The inverse of the stretch: 40 with a limit of 200 gives 80 / 0.8 = 100. The floor of 0.01
    // keeps the division finite when the stretch reaches the limit.
    return stretch / kGive / glm::max(1.0f - glm::abs(stretch) / limit, 0.01f);
}

Vec2 StretchLimit(const Object& viewport) {
    // At least 1, because the limit is a divisor and a viewport may have no size.
    return glm::max(viewport.LocalRect().Size() * 0.5f, 1.0f);
}

Vec2 Nearest(const Rect& travel, Vec2 position) {
    return glm::clamp(position, travel.min, travel.max);
}

}  // namespace

void ScrollRect::Describe(Type<ScrollRect>& type) {
    type.Field("content", &ScrollRect::content).Required();
    type.Field("horizontal", &ScrollRect::horizontal);
    type.Field("vertical", &ScrollRect::vertical);
    type.Field("ends", &ScrollRect::ends);
    type.Field("inertia", &ScrollRect::inertia).Min(0).Max(1);
    type.Field("wheelStep", &ScrollRect::wheelStep);
    type.Field("onValueChanged", &ScrollRect::onValueChanged);
    type.Operation("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition);
    type.Operation("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
}

Object& ScrollRect::Viewport() const {
    // The content itself must be set before this is called; event handling and the frame's step
    // check that first.
    if (!content->Parent()) throw std::logic_error(content->Path() + " has no viewport above it");
    return *content->Parent();
}

Rect ScrollRect::Travel() const {
    const Rect view = Viewport().LocalRect();
    const Rect rect = content->LocalRect();
    // What the anchors add to the position, taken off below so that the range is in anchored
    // positions.
    const Vec2 anchor = content->LocalPosition() - content->position;

    // Content smaller than the view rests where its pivot puts it.
    const Vec2 spare = glm::max(view.Size() - rect.Size(), 0.0f);
    // At the highest position the content's low edge meets the view's. For a view from 0 to 300
    // and content from -800 to 0 anchored at 300, that is 800 - 300 = 500, and the lowest is 500 -
    // 500 = 0.
    const Vec2 highest = view.min + spare * content->pivot - rect.min - anchor;
    return {highest - glm::max(rect.Size() - view.Size(), 0.0f), highest};
}

Vec2 ScrollRect::NormalizedPosition() const {
    const Rect travel = Travel();
    const Vec2 position = (travel.max - content->AnchoredPosition()) / travel.Size();
    // An axis without travel was divided by zero above, so its quotient is discarded.
    return {travel.Width() > 0 ? position.x : 0, travel.Height() > 0 ? position.y : 1};
}

void ScrollRect::SetNormalizedPosition(int axis, float position) {
    // The travel depends on the content's size, which a pending layout could still change.
    Layout::Rebuild(*content);
    const Rect travel = Travel();
    // Runs from the highest position down, since content moves against the view: with a travel of
    // 0 to 500, 0.25 gives 375.
    content->position[axis] = glm::mix(travel.max[axis], travel.min[axis], position);
    _velocity[axis] = 0;
}

void ScrollRect::MoveTo(Vec2 position) {
    // A position that is not finite leaves the axis where it was; once stored, it would spoil each
    // later step.
    if (horizontal && std::isfinite(position.x)) content->position.x = position.x;
    if (vertical && std::isfinite(position.y)) content->position.y = position.y;
}

void ScrollRect::OnInitializePotentialDrag(const PointerEvent&) {
    _velocity = Vec2(0);
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (!IsActiveAndEnabled()) return;
    Vec2 position = content->AnchoredPosition();
    // Content caught while past an end already shows a stretched distance. It is turned back into
    // the pull behind it, or the first drag would stretch it again and make it jump.
    if (ends == Ends::Elastic) {
        const Vec2 end = Nearest(Travel(), position);
        position = end + PullBehind(position - end, StretchLimit(Viewport()));
    }
    // Measured from where the pointer went down, so the travel before the drag was recognised is
    // made up for.
    _grip = position - Vec2(Viewport().ToLocal({event.pressPosition, 0}));
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    // There is no grip if the drag began while this was disabled, or if disabling ended it.
    if (!_grip) return;
    const Vec2 wanted = Vec2(Viewport().ToLocal({event.position, 0})) + *_grip;
    const Vec2 end = Nearest(Travel(), wanted);
    switch (ends) {
        case Ends::Elastic: return MoveTo(end + Stretch(wanted - end, StretchLimit(Viewport())));
        case Ends::Clamped: return MoveTo(end);
        case Ends::Open: return MoveTo(wanted);
    }
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    _grip.reset();
    if (inertia <= 0) _velocity = Vec2(0);
}

void ScrollRect::OnScroll(const PointerEvent& event) {
    if (!IsActiveAndEnabled() || _grip) return;
    // Most wheels turn only one way, and should still move a row.
    const Vec2 notches = vertical ? event.wheel : Vec2(event.wheel.x - event.wheel.y, 0);
    // A wheel of 1 upwards lowers the position by 120 at the default step, towards the top end.
    const Vec2 wanted = content->AnchoredPosition() - notches * wheelStep;
    // The wheel does not stretch: elastic ends stop it just as clamped ones do.
    MoveTo(ends == Ends::Open ? wanted : Nearest(Travel(), wanted));
    _velocity = Vec2(0);
}

bool ScrollRect::Takes(Kind kind) const {
    // Presses and clicks are left to other handlers, such as a button in the list.
    return content && kind != Kind::Down && kind != Kind::Up && kind != Kind::Click;
}

void ScrollRect::Handle(const PointerEvent& event) {
    switch (event.kind) {
        case Kind::InitializePotentialDrag: return OnInitializePotentialDrag(event);
        case Kind::BeginDrag: return OnBeginDrag(event);
        case Kind::Drag: return OnDrag(event);
        case Kind::EndDrag: return OnEndDrag(event);
        case Kind::Scroll: return OnScroll(event);
        default: return;
    }
}

void ScrollRect::OnEnable() {
    Immortal<Roster<ScrollRect>>().Add(*this);
}

void ScrollRect::OnDisable() {
    Immortal<Roster<ScrollRect>>().Remove(*this);
    _grip.reset();
    _velocity = Vec2(0);
}

void ScrollRect::AdvanceAll() {
    Immortal<Roster<ScrollRect>>().ForEach([](ScrollRect& scroll) {
        if (scroll.content) scroll.Advance(Time::RealDelta());
    });
}

void ScrollRect::Advance(float seconds) {
    // What passed the drag on may have gone before it could pass on the end.
    if (_grip && !Input::GetPointer().held) OnEndDrag({});

    if (!_grip) {
        Coast(seconds);
    } else if (seconds > 0) {
        // The last position is still the previous frame's here, so this has to run before it is
        // updated below. A pointer held still measures 0 and so wears the fling down.
        const Vec2 speed = (content->AnchoredPosition() - _lastPosition) / seconds;
        // After 0.05 seconds about 37% of the old speed is left in the average, whatever the frame
        // rate.
        _velocity = glm::mix(speed, _velocity, std::exp(-seconds / kFlingSeconds));
    }

    const Rect travel = Travel();
    if (content->AnchoredPosition() == _lastPosition && travel == _lastTravel) return;
    // Stored before the event is raised, so that a move made by a listener is noticed in the next
    // frame.
    _lastPosition = content->AnchoredPosition();
    _lastTravel = travel;
    onValueChanged.Raise(NormalizedPosition());
}

void ScrollRect::Coast(float seconds) {
    const Rect travel = Travel();
    Vec2 position = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = _velocity[axis];
        const float end = Nearest(travel, position)[axis];
        const float beyond = position[axis] - end;

        if (ends == Ends::Elastic && beyond != 0) {
            // A critically damped spring, solved exactly so that it holds at any frame rate.
            const float decay = std::exp(-kSpring * seconds);
            // From 100 past the end at rest, after 1/16 second the push is 100 and the decay
            // 0.368, which leaves 73.6 and a speed of about -589.
            const float push = (speed + kSpring * beyond) * seconds;
            const float left = (beyond + push) * decay;
            speed = (speed - kSpring * push) * decay;
            // Both must be small, since content can cross the end at full speed.
            const bool isHome = std::abs(left) < kRestingDistance && std::abs(speed) < kRestingSpeed;
            position[axis] = isHome ? end : end + left;
            if (isHome) speed = 0;
        } else {
            // A power of the time makes two short frames equal one long one: at 0.06, half a
            // second leaves about 24% of the speed.
            speed *= std::pow(inertia, seconds);
            if (std::abs(speed) < kRestingSpeed) speed = 0;
            position[axis] += speed * seconds;
        }
    }
    // A step may overshoot. Clamped ends cut it off here; elastic ones leave it to the spring in
    // the next frame.
    MoveTo(ends == Ends::Clamped ? Nearest(travel, position) : position);
}

}  // namespace engine
