#pragma once

#include "engine/ui/controls/Selectable.h"

namespace engine {

/// Raises `onClick` when a graphic on or below its object is clicked.
class Button final : public Selectable {
public:
    Event<> onClick;

    static void Describe(Type<Button>& type);

private:
    void OnClicked() override { onClick.Raise(); }
};

}  // namespace engine
