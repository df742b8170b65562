/*
 * Derives a component's live state from its own switch, its creation, its retirement and its
 * object's activity, and runs a callback when that state changes.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"

namespace engine {

void Component::Describe(Type<Component>& type) {
    type.Property("enabled", &Component::IsEnabled, &Component::SetEnabled);
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

void Component::DestroyComponentNow() {
    if (_isRetired) return;
    Retire();
    EndLifetime();
    _owner->Remove(*this);
}

void Component::Create() {
    if (_isCreated || _isRetired || !_owner->IsActiveInHierarchy() || _owner->IsDoomed()) return;
    _isCreated = true;
    Log::Guard([this] { OnCreate(); });
}

void Component::Refresh() {
    const bool live = _enabled && _isCreated && !_isRetired && _owner->IsActiveInHierarchy();
    // A doomed object blocks enabling but not disabling. `_isLive` changes before the callback, so
    // a nested `SetEnabled` compares against the new state.
    if (live == _isLive || (live && _owner->IsDoomed())) return;
    _isLive = live;
    SetLive(live);
}

void Component::SetLive(bool live) {
    Log::Guard([&] { live ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
    // The flag comes first: it makes `Refresh` see the component as not live, so `OnDisable` runs
    // before `OnDestroy`.
    if (std::exchange(_isRetired, true)) return;
    OnObjectSwitchedOff();
    Refresh();
    if (_isCreated) Log::Guard([this] { OnDestroy(); });
}

}  // namespace engine
