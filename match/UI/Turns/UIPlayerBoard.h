#pragma once

#include <string>

#include "core/Events/GameEvents.h"
#include "engine/scene/Behaviour.h"
#include "match/Cards/CardList.h"

namespace engine {
class Label;
}

/// Shows the energy that the player has left, and the hype that lies on the player's board.
class UIPlayerBoard final : public engine::Behaviour {
public:
    static void Describe(engine::Type<UIPlayerBoard>& type);

    static int PlayerEnergy();
    static int PlayerHypeScore();

    void UpdateAll();
    void UpdateEnergy(std::string text);
    void UpdateHyperScore(std::string text);

    void OnEnergyUpdate(int currentEnergy, PlayerType player);
    void OnCardPlacement(const CardPtr&, PlayerType, CardPlacement) { UpdateAll(); }
    void OnCardModified(const CardPtr&, CardVariableAttributes, CardModifyType, int) { UpdateAll(); }

private:
    void OnEnable() override;

    engine::Ref<engine::Label> _energy;
    engine::Ref<engine::Label> _hypeScore;
};
