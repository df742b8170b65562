#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Events/GameEvents.h"
#include "engine/scene/Behaviour.h"
#include "match/Cards/CardList.h"

namespace engine {
class Animator;
class Image;
class Label;
}  // namespace engine
namespace Kestrin {
class UIState;
}

class UIScoreValue;

/// The top of the match screen: each side's portrait, name, card counts and score, and whose turn it is.
class UIGameplayHeader final : public engine::Behaviour {
public:
    /// One side's half.
    class UIPlayerHeader {
    public:
        static const std::int32_t ShowTrigger;
        static const std::int32_t HideTrigger;

        static void Describe(engine::Type<UIPlayerHeader>& type);

        const engine::Ref<UIScoreValue>& Score() const { return _score; }
        // Not called by the game; kept on purpose.
        void SetScore(engine::Ref<UIScoreValue> score) { _score = std::move(score); }

        void SetPicure(PlayerType side) const;
        /// Shows the last word of the character's name.
        void SetName(PlayerType side) const;
        void SetDeckAmount(std::string amount) const;
        void SetHandAmount(std::string amount) const;
        void ShowTurnIndicator() const;
        void HideTurnIndicator() const;

    private:
        engine::Ref<engine::Animator> _animatorTurnIndicator;
        engine::Ref<engine::Label> _deck;
        engine::Ref<engine::Label> _hand;
        engine::Ref<engine::Image> _picture;
        engine::Ref<UIScoreValue> _score;
        engine::Ref<engine::Label> _name;
    };

    /// Clear for a round's first resolver, whose indicator has been on since the play moment.
    bool updateTurnOnActorResolutionStart = false;

    static void Describe(engine::Type<UIGameplayHeader>& type);

    const UIPlayerHeader& GetHeader(PlayerType side) const { return side == PlayerType::Rival ? _rival : _player; }
    /// What the victory condition counts: the total score, or the rounds won.
    static int GetScore(PlayerType side);
    static int GetHandCount(PlayerType side);
    static int GetDeckCount(PlayerType side);
    // Not called by the game; kept on purpose.
    static int PlayerScore() { return GetScore(PlayerType::Player); }
    // Not called by the game; kept on purpose.
    static int RivalScore() { return GetScore(PlayerType::Rival); }
    // Not called by the game; kept on purpose.
    static int PlayerHandCount() { return GetHandCount(PlayerType::Player); }
    // Not called by the game; kept on purpose.
    static int RivalHandCount() { return GetHandCount(PlayerType::Rival); }
    // Not called by the game; kept on purpose.
    static int PlayerDeckCount() { return GetDeckCount(PlayerType::Player); }
    // Not called by the game; kept on purpose.
    static int RivalDeckCount() { return GetDeckCount(PlayerType::Rival); }
    static PlayerType FirstPlayerToPlay();

    void UpdateAllHeader();
    /// Refreshes the side's card counts.
    void UpdateHeader(PlayerType side);
    // Each of these two acts only under its own victory condition.
    void UpdateTotalScore(int score, PlayerType side);
    void UpdateRoundsWon(int score, PlayerType side);
    void UpdateHeaderValue(int score, PlayerType side);
    void SetHerderPictures();
    void SetHerderNames();

    void ShowFirstPlayerIndicator(PlayerType side) const { GetHeader(side).ShowTurnIndicator(); }
    engine::Routine DelayShowFirstPlayerIndicator(float delay, PlayerType firstPlayer);

    void OnCardPlacement(const CardPtr& card, PlayerType side, CardPlacement placement);
    void OnUIStateChange(const std::shared_ptr<Kestrin::UIState>& state);
    void OnRoundStart(int round, PlayerType side);
    void OnRoundEnd() { updateTurnOnActorResolutionStart = false; }
    void OnActorResolutionStart(int currentRounds, PlayerType player, bool haveCards);
    void OnActorResolutionEnd(int currentRounds, PlayerType player, bool haveCards);

private:
    void OnEnable() override;

    /// When it comes on, the side that will resolve first is marked.
    std::shared_ptr<Kestrin::UIState> _UIToActivateTurn;
    float _delayToActivateTurns = 0;
    UIPlayerHeader _player;
    UIPlayerHeader _rival;
};
