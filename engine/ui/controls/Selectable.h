#pragma once

#include <optional>

#include "engine/base/Curve.h"
#include "engine/ui/canvas/UiElement.h"
#include "engine/ui/events/PointerHandler.h"

namespace engine {

/// A control. It is squashed while pressed, springs back in real time, and is greyed while it cannot be used; all of
/// that changes only the picture of its object and those below, never their fields.
class Selectable : public UiElement, public PointerHandler {
public:
    bool interactable = true;

    Vec2 pressedScale{0.95f, 0.9f};
    Color pressedTint{0.9f, 0.9f, 0.9f, 1};
    /// How much of the squash is left over `releaseSeconds`, taken as 0 to 1. Below zero it stretches.
    Curve releaseCurve = Curve::Parse("0 1, 0.3 -0.55 0, 0.65 0.18 0, 1 0 0");
    float releaseSeconds = 0.32f;
    bool greyWhenDisabled = true;
    Color disabledTint{0.72f, 0.72f, 0.72f, 1};

    /// Raised for each click of the player's, before the control acts on it: the place for a template's sound.
    Event<> onTap;

    static void Describe(Type<Selectable>& type);

    /// Its own switch and those of the canvas groups above it.
    bool IsInteractable() const final;
    void SetInteractable(bool value) { interactable = value; }
    /// Makes its object the UI's selection.
    void Select();

    void Influence(Placement& placement) const final;

protected:
    virtual void OnClicked() = 0;

private:
    bool Takes(PointerEvent::Kind kind) const final;
    void Handle(const PointerEvent& event) final;
    void SetHeld(bool isHeld) final;
    void OnDisable() final;
    float Squash() const;

    bool _isHeld = false;
    std::optional<double> _releasedAt;
};

}  // namespace engine
