#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/events/PointerHandler.h"

namespace engine {

/// Raises its object's pointer events. A kind that nobody listens to goes on to the objects above.
class EventTrigger final : public Component, public PointerHandler {
public:
    Event<PointerEvent> onPointerDown;
    Event<PointerEvent> onPointerUp;
    Event<PointerEvent> onClick;
    Event<PointerEvent> onInitializePotentialDrag;
    Event<PointerEvent> onBeginDrag;
    Event<PointerEvent> onDrag;
    Event<PointerEvent> onEndDrag;
    Event<PointerEvent> onScroll;

    static void Describe(Type<EventTrigger>& type);

private:
    bool Takes(PointerEvent::Kind kind) const override;
    void Handle(const PointerEvent& event) override;
};

}  // namespace engine
