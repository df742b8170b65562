/*
 * Gives a control its press and disabled looks and turns pointer events into selection and clicks.
 * The looks are worked out from the held state and the time of release whenever a placement for
 * drawing is computed, so no animation has to be stepped. Hit testing skips them. Whether the
 * control may be used is asked anew for each event.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/ui/canvas/UiTree.h"
#include "engine/ui/events/EventSystem.h"

namespace engine {

void Selectable::Describe(Type<Selectable>& type) {
    type.Field("interactable", &Selectable::interactable);
    type.Field("pressedScale", &Selectable::pressedScale);
    type.Field("pressedTint", &Selectable::pressedTint);
    type.Field("releaseCurve", &Selectable::releaseCurve);
    type.Field("releaseSeconds", &Selectable::releaseSeconds).Min(0);
    type.Field("greyWhenDisabled", &Selectable::greyWhenDisabled);
    type.Field("disabledTint", &Selectable::disabledTint);
    type.Field("onTap", &Selectable::onTap);
    type.Operation("SetInteractable", &Selectable::SetInteractable);
}

bool Selectable::IsInteractable() const {
    return interactable && UiTree::PlacementOf(Owner()).isInteractable;
}

void Selectable::Select() {
    EventSystem::SetSelected(&Owner());
}

void Selectable::Influence(Placement& placement) const {
    if (!placement.isForDrawing || !IsEnabled()) return;
    if (!interactable || !placement.isInteractable) {
        placement.tint = placement.tint * disabledTint;
        if (greyWhenDisabled) placement.isGreyed = true;
    } else if (_isHeld) {
        placement.tint = placement.tint * pressedTint;
    }

    // The squash runs from 1 to 0 but may swing below: at -0.55 a pressed scale of 0.9 becomes
    // 1.055.
    const Vec2 scale = glm::mix(Vec2(1), pressedScale, Squash());
    const Vec2 centre = placement.rect.Center();
    // The offset keeps the centre in place: with a centre of 50 and a scale of 0.9 it is 5, and 45
    // + 5 is 50 again.
    placement.toScreen = placement.toScreen * Affine{{scale.x, 0}, {0, scale.y}, centre - centre * scale};
}

float Selectable::Squash() const {
    if (_isHeld) return 1;
    if (!_releasedAt) return 0;
    const auto elapsed = static_cast<float>(Time::RealNow() - *_releasedAt);
    return elapsed < releaseSeconds ? releaseCurve.Evaluate(elapsed / releaseSeconds) : 0;
}

bool Selectable::Takes(PointerEvent::Kind kind) const {
    return kind == PointerEvent::Kind::Down || kind == PointerEvent::Kind::Click;
}

void Selectable::Handle(const PointerEvent& event) {
    if (!IsInteractable()) return;
    if (event.kind == PointerEvent::Kind::Down) return Select();
    Log::Guard([this] { onTap.Raise(); });
    // A listener of the tap may have destroyed the control.
    if (!IsDestroyed()) OnClicked();
}

void Selectable::SetHeld(bool isHeld) {
    // Only a real release starts the spring, so repeated calls do not restart it.
    if (_isHeld && !isHeld) _releasedAt = Time::RealNow();
    _isHeld = isHeld && IsInteractable();
}

void Selectable::OnDisable() {
    // Otherwise the control would still look pressed or springing when enabled again.
    _isHeld = false;
    _releasedAt.reset();
}

}  // namespace engine
