/*
 * Maps each kind of pointer event to one public event through a table, which also supplies the
 * described names.
 */
#include "engine/ui/events/EventTrigger.h"

namespace engine {
namespace {

struct Slot {
    const char* name;
    // A pointer to member, so one constant table serves every trigger.
    Event<PointerEvent> EventTrigger::*event;
};

/// In the order of `PointerEvent::Kind`.
constexpr Slot kSlots[]{
    {"onPointerDown", &EventTrigger::onPointerDown},
    {"onPointerUp", &EventTrigger::onPointerUp},
    {"onClick", &EventTrigger::onClick},
    {"onInitializePotentialDrag", &EventTrigger::onInitializePotentialDrag},
    {"onBeginDrag", &EventTrigger::onBeginDrag},
    {"onDrag", &EventTrigger::onDrag},
    {"onEndDrag", &EventTrigger::onEndDrag},
    {"onScroll", &EventTrigger::onScroll},
};

const Event<PointerEvent>& EventOf(const EventTrigger& trigger, PointerEvent::Kind kind) {
    // The kind is the row's index, so a new kind needs its row at the same place, or the wrong
    // event is raised.
    return trigger.*kSlots[static_cast<int>(kind)].event;
}

}  // namespace

void EventTrigger::Describe(Type<EventTrigger>& type) {
    for (const Slot& slot : kSlots) type.Field(slot.name, slot.event);
}

bool EventTrigger::Takes(PointerEvent::Kind kind) const {
    // Depends on the listeners of the moment, so adding the first one starts to keep that kind
    // from the objects above.
    return EventOf(*this, kind).HandlerCount() > 0;
}

void EventTrigger::Handle(const PointerEvent& event) {
    EventOf(*this, event.kind).Raise(event);
}

}  // namespace engine
