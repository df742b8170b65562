#pragma once

#include "engine/data/Type.h"

namespace engine {

class Object;

/// A part of an object, which owns it. What a callback throws is logged, and the frame goes on.
class Component : public Described {
public:
    static void Describe(Type<Component>& type);

    Object& Owner() const { return *_owner; }

    /// The component's own switch.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True from `OnEnable` until `OnDisable`.
    bool IsActiveAndEnabled() const { return _isLive; }

    /// Removes this component, and not its object, at once. Its memory lasts until the end of the frame.
    void DestroyComponentNow();

protected:
    /// Once, when its object is first active. Every field is set by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate`. The references of everything destroyed with it still hold.
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class Behaviour;

    void Create();
    /// Enables or disables the component, if that is what its state calls for.
    void Refresh();
    void Retire();
    virtual void SetLive(bool live);
    virtual void OnObjectSwitchedOff() {}

    Object* _owner = nullptr;
    bool _enabled = true;
    bool _isCreated = false;
    bool _isLive = false;
    bool _isRetired = false;
};

}  // namespace engine
