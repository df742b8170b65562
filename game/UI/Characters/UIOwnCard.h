#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"

class CardDisplay;
class PlayableCharacter;

/// Shows the card that comes with the character that the menu shows.
class UIOwnCard final : public engine::Behaviour {
public:
    static void Describe(engine::Type<UIOwnCard>& type);

private:
    void OnCreate() override;
    void Show(const std::shared_ptr<PlayableCharacter>& character);

    engine::Ref<CardDisplay> _cardDisplay;
};
