#pragma once

#include <optional>

#include "engine/scene/Object.h"
#include "engine/ui/events/PointerHandler.h"

namespace engine {

/// Lets the player drag, fling and wheel `content` within its parent, the viewport. It moves in real time.
class ScrollRect final : public Component, public PointerHandler {
public:
    /// What happens when the content is moved past an end.
    enum class Ends { Elastic, Clamped, Open };

    Ref<Object> content;
    bool horizontal = false;
    bool vertical = true;
    Ends ends = Ends::Elastic;
    /// The share of a fling's speed that is left after a second; 0 for no inertia.
    float inertia = 0.06f;
    float wheelStep = 120;
    /// Raised with the normalised position in each frame in which the content has moved or changed size.
    Event<Vec2> onValueChanged;

    static void Describe(Type<ScrollRect>& type);

    Object& Viewport() const;

    /// 0 shows the left or bottom end, 1 the right or top end. Content that fits is at its left and top ends.
    Vec2 NormalizedPosition() const;
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    /// These lay the content out first, and stop a fling.
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }

    // Public, so that something in the list that takes these events can pass them on.
    void OnInitializePotentialDrag(const PointerEvent& event);
    void OnBeginDrag(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);
    void OnScroll(const PointerEvent& event);

private:
    friend class Ui;

    static void AdvanceAll();

    bool Takes(PointerEvent::Kind kind) const override;
    void Handle(const PointerEvent& event) override;
    void OnEnable() override;
    void OnDisable() override;

    /// The lowest and highest anchored position at which the content leaves no gap.
    Rect Travel() const;
    /// Only along the axes that scroll.
    void MoveTo(Vec2 position);
    void SetNormalizedPosition(int axis, float position);
    void Advance(float seconds);
    void Coast(float seconds);

    /// While dragging: from the pointer, in the viewport's space, to where the content would be without its ends.
    std::optional<Vec2> _grip;
    Vec2 _velocity{0};
    Vec2 _lastPosition{0};
    Rect _lastTravel;
};

}  // namespace engine
