#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "match/Cards/CardList.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

/// Says, for a while, why a card that was dropped on the board went back to the hand.
class UIRefusedCard final : public engine::Behaviour {
public:
    /// How long the notice stays, in seconds of game time.
    float showSeconds = 2.5f;

    static void Describe(engine::Type<UIRefusedCard>& type);

    /// Tells what the card costs and what the player has. A second card refused meanwhile takes the notice over.
    void Show(const CardPtr& card);

private:
    /// A notice cut short stays away, also when its screen comes back.
    void OnDisable() override;
    engine::Routine HideLater();

    /// Its text takes the cost as {0} and the player's energy as {1}.
    std::string _key;
    /// A child, shown while the notice speaks. Its animator, if it has one, leaves on the trigger "out".
    engine::Ref<engine::Object> _notice;
    engine::Ref<engine::Label> _label;
    float _leavingSeconds = 0.25f;
    engine::RoutineHandle _hiding;
};
