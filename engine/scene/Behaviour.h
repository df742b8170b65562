#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Object.h"
#include "engine/tasks/Routine.h"

namespace engine {

/// A component that takes part in the frame: the base of the game's own components.
class Behaviour : public Component {
public:
    /// Runs the routine's first step now. It stops for good when this object is switched off.
    RoutineHandle Run(Routine routine);

    /// Calls the described operation after that much game time, whether or not the object is still switched on.
    void CallAfter(std::string_view operation, float seconds);
    void CancelCalls(std::string_view operation);

protected:
    /// Once, before the first frame in which the component is enabled.
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnQuit() {}

    /// Handles `event` with a method of this component, or a lambda, until the component is next disabled.
    template <class... Args, class Self, class Method>
    void Listen(Event<Args...>& event, Method Self::*method) {
        _listening.Add(event, static_cast<Self*>(this), method);
    }
    template <class... Args, class Lambda>
    void Listen(Event<Args...>& event, Lambda lambda) {
        _listening.Add(event, this, std::move(lambda));
    }

private:
    friend class FrameLoop;

    struct DelayedCall {
        std::string operation;
        RoutineHandle wait;
    };

    static void StartPending();
    /// Calls every enabled behaviour that has started.
    static void CallAll(void (Behaviour::*callback)());
    static void FocusAll(bool hasFocus);

    void SetLive(bool live) final;
    void OnObjectSwitchedOff() final { _switchedOn.reset(); }
    Routine WaitAndCall(std::string operation, float seconds);

    Subscriptions _listening;
    /// Lives until the object is next switched off; the routines started meanwhile end with it.
    std::optional<Tracked> _switchedOn;
    std::vector<DelayedCall> _delayedCalls;
    bool _hasStarted = false;
};

/// A behaviour of which there is one at a time.
template <class T>
class Singleton : public Behaviour {
public:
    /// Tests false once the component is destroyed.
    static inline Ref<T> Instance;
    static bool HasInstance() { return static_cast<bool>(Instance); }

protected:
    /// Call it first in `OnCreate`. A second copy destroys its own object and answers false.
    bool ClaimInstance() {
        if (Instance) {
            Owner().Destroy();
            return false;
        }
        Instance = static_cast<T*>(this);
        return true;
    }

    void OnCreate() override { ClaimInstance(); }
};

}  // namespace engine
