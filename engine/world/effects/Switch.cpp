/*
 * Activates the child whose index equals the shown number and deactivates the others; setting the
 * same number again touches nothing.
 */
#include "engine/world/effects/Switch.h"

namespace engine {

void Switch::Describe(Type<Switch>& type) {
    type.Property("shown", &Switch::Shown, &Switch::SetShown);
}

void Switch::SetShown(int child) {
    if (std::exchange(_shown, child) != child) Apply();
}

void Switch::Apply() const {
    for (int i = 0; i < Owner().ChildCount(); ++i) Owner().Child(i).SetActive(i == _shown);
}

}  // namespace engine
