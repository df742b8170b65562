#pragma once

#include "engine/scene/Behaviour.h"
#include "kestrin/UIState/UIState.h"

namespace engine {
class Selectable;
}

namespace Kestrin {

class EventService;
class UIStateService;

/// Keeps its object switched on while any of its states is. It hides only what it has shown before.
class UIStateDependentBehaviour : public engine::Behaviour {
public:
    UIStates ActiveStates;
    bool ShowInstantly = true;
    bool HideInstantly = true;

    static void Describe(engine::Type<UIStateDependentBehaviour>& type);

    /// From now on the states drive the object, also while it is switched off.
    virtual void Register();
    virtual void Unregister();

    void UpdateIfCorrectUIStateIsActive();
    void CompleteShow();
    void CompleteHide();

    /// These move the UI's selection. An empty reference leaves it where it is.
    void Select(engine::Ref<engine::Object> object);
    void Select(engine::Ref<engine::Selectable> control);
    void ClearSelection();

protected:
    /// In place of an instant change: these end with `CompleteShow` and `CompleteHide`.
    virtual void PrepareToShow() {}
    virtual void PrepareToHide() {}

    void OnDestroy() override { Unregister(); }

private:
    engine::Ref<UIStateService> _stateService;
    /// Kept, because asking the provider again during shutdown would create a new one.
    engine::Ref<EventService> _eventService;
    bool _initialized = false;
    bool _isShowing = false;
};

}  // namespace Kestrin
