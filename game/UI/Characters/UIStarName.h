#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"

namespace engine {
class Label;
}
class PlayableCharacter;

/// Shows the first and last name of the character that the menu shows.
class UIStarName final : public engine::Behaviour {
public:
    static void Describe(engine::Type<UIStarName>& type);

    void Setup(const std::shared_ptr<PlayableCharacter>& character);

private:
    void OnCreate() override;

    engine::Ref<engine::Label> _firstName;
    engine::Ref<engine::Label> _lastName;
};
