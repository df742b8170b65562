/*
 * Adds the button's click event to the description of a selectable control.
 */
#include "engine/ui/controls/Button.h"

namespace engine {

void Button::Describe(Type<Button>& type) {
    type.Base<Selectable>();
    type.Field("onClick", &Button::onClick);
}

}  // namespace engine
