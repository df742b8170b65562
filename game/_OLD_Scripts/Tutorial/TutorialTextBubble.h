#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {
class Label;
}

// Not called by the game; kept on purpose.
/// A place on the screen at which a tutorial step speaks.
class TutorialTextBubble final : public engine::Behaviour {
public:
    static void Describe(engine::Type<TutorialTextBubble>& type);

    void DisplayText(std::string text);
    void Hide() { Owner().SetActive(false); }

private:
    engine::Ref<engine::Label> _text;
};
