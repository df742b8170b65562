/*
 * Feeds the pointer's state into a single Gesture, which picks its targets at the press and keeps
 * them until the release. Events go to every component of the target that takes their kind. The
 * wheel is handled apart, by what lies under the mouse. Selection, gesture and the system's object
 * live in one shared State.
 */
#include "engine/ui/events/EventSystem.h"

#include <initializer_list>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/platform/Input.h"
#include "engine/ui/canvas/UiTree.h"
#include "engine/ui/drawing/Graphic.h"
#include "engine/ui/events/PointerHandler.h"

namespace engine {
namespace {

using Kind = PointerEvent::Kind;

PointerHandler* AsTaker(Component* component, Kind kind) {
    if (!component || !component->IsActiveAndEnabled()) return nullptr;
    // Handlers are not components by type, so the cast goes across to the other base of the same
    // object.
    auto* handler = dynamic_cast<PointerHandler*>(component);
    return handler && handler->Takes(kind) ? handler : nullptr;
}

/// The nearest object from `hit` upwards that takes one of the kinds.
Object* TakerOf(Object* hit, std::initializer_list<Kind> kinds) {
    for (Object* object = hit; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            for (const Kind kind : kinds) {
                if (AsTaker(component.get(), kind)) return object;
            }
        }
    }
    return nullptr;
}

/// A handler may destroy or switch off anything, so each is looked at afresh.
template <class Call>
void ForEachTaker(const Ref<Object>& object, Kind kind, Call call) {
    // The loop walks this list, so handlers may change the object's own components meanwhile.
    std::vector<Ref<Component>> components;
    if (object) object->CollectComponents(components);
    for (const Ref<Component>& component : components) {
        if (PointerHandler* handler = AsTaker(component.Get(), kind)) Log::Guard([&] { call(*handler); });
    }
}

void Send(const Ref<Object>& target, const PointerEvent& event) {
    ForEachTaker(target, event.kind, [&](PointerHandler& handler) { handler.Handle(event); });
}

/// One press, from the pointer going down until it comes up or is taken away.
class Gesture {
public:
    void Begin(Vec2 position) {
        Object* hit = EventSystem::ObjectAt(position);
        _pressPosition = _position = position;
        // The three may be different objects: a press on a button inside a scrolling list can
        // click the button and drag the list.
        _pressed = TakerOf(hit, {Kind::Down, Kind::Up});
        _clicked = TakerOf(hit, {Kind::Click});
        _dragged = TakerOf(hit, {Kind::BeginDrag, Kind::Drag, Kind::EndDrag});

        // Cleared before any event goes out, so that what a Down handler selects stays selected.
        EventSystem::SetSelected(nullptr);
        SetHeld(true);
        Send(_pressed, Kind::Down);
        Send(_dragged, Kind::InitializePotentialDrag);
    }

    /// What has been switched off is out of the gesture, even if it comes back before the release.
    void DropSwitchedOff() {
        for (Ref<Object>* target : {&_pressed, &_clicked, &_dragged}) {
            if (*target && !(*target)->IsActiveInHierarchy()) *target = nullptr;
        }
    }

    void MoveTo(Vec2 position) {
        if (position == _position) return;
        _position = position;
        // Measured from the press, not the last position, and strictly: from (0, 0), a move to
        // (12, 16) is exactly 20 and no drag yet. Without a drag target the press stays a click at
        // any distance.
        if (_dragged && !_isDragging && glm::distance(position, _pressPosition) > EventSystem::kDragThreshold) {
            _isDragging = true;
            // A drag gives up the click for good, even if the pointer returns.
            _clicked = nullptr;
            SetHeld(false);
            Send(_dragged, Kind::BeginDrag);
        }
        // The move that starts a drag sends BeginDrag and then Drag.
        if (_isDragging) {
            Send(_dragged, Kind::Drag);
        } else if (_clicked) {
            SetHeld(IsOverClicked());
        }
    }

    void End(bool mayClick) {
        // Settled before Up is sent, as its handlers may move or hide what lies under the pointer.
        // With no press under way all targets are null and nothing is sent.
        const bool isClick = mayClick && _clicked && IsOverClicked();
        SetHeld(false);
        Send(_pressed, Kind::Up);
        if (isClick) Send(_clicked, Kind::Click);
        if (_isDragging) Send(_dragged, Kind::EndDrag);
        *this = {};
    }

private:
    // Looks upwards from the hit, so a label on a button still counts as the button. Callers check
    // `_clicked` first, since null would match a miss.
    bool IsOverClicked() const { return _clicked == TakerOf(EventSystem::ObjectAt(_position), {Kind::Click}); }

    void Send(const Ref<Object>& target, Kind kind) const { engine::Send(target, {kind, _position, _pressPosition}); }

    void SetHeld(bool isHeld) const {
        // Only handlers that take Down hear of being held; one that takes just Up is passed over.
        ForEachTaker(_pressed, Kind::Down, [isHeld](PointerHandler& handler) { handler.SetHeld(isHeld); });
    }

    Ref<Object> _pressed;
    Ref<Object> _clicked;
    Ref<Object> _dragged;
    Vec2 _pressPosition{0};
    Vec2 _position{0};
    bool _isDragging = false;
};

struct State {
    Ref<Object> object;
    Ref<Object> selected;
    Gesture gesture;
};

}  // namespace

Object& EventSystem::CurrentObject() {
    Ref<Object>& object = Immortal<State>().object;
    // Made on first use, and again should the reference have become null.
    if (!object) {
        object = Object::Create("EventSystem");
        object->hidden = true;
        object->KeepAcrossLoads();
    }
    return *object;
}

Object* EventSystem::Selected() {
    return Immortal<State>().selected.Get();
}

void EventSystem::SetSelected(Object* object) {
    Immortal<State>().selected = object;
}

Object* EventSystem::ObjectAt(Vec2 point) {
    const Graphic* graphic = UiTree::GraphicAt(point);
    return graphic ? &graphic->Owner() : nullptr;
}

Object* EventSystem::PressTarget(Object* hit) {
    // The search stops at the nearest taker. If none of its handlers is interactable the result is
    // null, and the objects above are not tried.
    Object* target = TakerOf(hit, {Kind::Down, Kind::Up, Kind::Click});
    bool acts = false;
    for (const Kind kind : {Kind::Down, Kind::Up, Kind::Click}) {
        ForEachTaker(target, kind, [&](PointerHandler& handler) { acts = acts || handler.IsInteractable(); });
    }
    return acts ? target : nullptr;
}

void EventSystem::HandleInput() {
    Gesture& gesture = Immortal<State>().gesture;
    const Pointer& pointer = Input::GetPointer();

    gesture.DropSwitchedOff();
    if (pointer.pressed) {
        // Ends a gesture that is still open, with Up but no click.
        gesture.End(false);
        gesture.Begin(pointer.position);
    } else if (pointer.held) {
        gesture.MoveTo(pointer.position);
    } else {
        // The release may be at a new place, so the last move comes first and can still turn the
        // click into a drag. A pointer neither held nor released was taken away, and its press
        // ends without a click.
        if (pointer.released) gesture.MoveTo(pointer.position);
        gesture.End(pointer.released);
    }

    if (Input::Wheel() != Vec2(0)) {
        const Vec2 position = Input::MousePosition();
        Send(TakerOf(ObjectAt(position), {Kind::Scroll}), {Kind::Scroll, position, position, Input::Wheel()});
    }
}

}  // namespace engine
