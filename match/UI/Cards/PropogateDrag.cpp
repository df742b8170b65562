/*
 * Hooks five gestures of the object's `EventTrigger` to the matching handlers of a scroll view.
 * `UpdateScrollRect` stores the view and then subscribes.
 */
#include "match/UI/Cards/PropogateDrag.h"

#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/events/EventTrigger.h"

using engine::PointerEvent;
using engine::ScrollRect;

void PropogateDrag::Describe(engine::Type<PropogateDrag>& type) {
    type.Field("_scrollView", &PropogateDrag::_scrollView);
}

void PropogateDrag::UpdateScrollRect(engine::Ref<ScrollRect> scrollView) {
    _scrollView = std::move(scrollView);
    SetTriggers();
}

void PropogateDrag::SetTriggers() {
    // Without this, a second call would forward each gesture twice.
    RemoveTriggers();

    const auto forward = [this](engine::Event<PointerEvent>& gesture, void (ScrollRect::*handle)(const PointerEvent&)) {
        // The scroll view is looked up when the gesture comes, so it must still be there then.
        _triggers.Add(gesture, this, [this, handle](const PointerEvent& event) { ((*_scrollView).*handle)(event); });
    };
    auto& trigger = Owner().Require<engine::EventTrigger>();
    forward(trigger.onBeginDrag, &ScrollRect::OnBeginDrag);
    forward(trigger.onDrag, &ScrollRect::OnDrag);
    forward(trigger.onEndDrag, &ScrollRect::OnEndDrag);
    forward(trigger.onInitializePotentialDrag, &ScrollRect::OnInitializePotentialDrag);
    forward(trigger.onScroll, &ScrollRect::OnScroll);
}
