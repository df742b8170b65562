#pragma once

#include <memory>

#include "engine/data/Asset.h"

class Bot;
class CardEffect;
class DeckScriptable;

enum class MatchVictoryCondition { TotalPoints, FirstOverHalf };
enum class RoundPriorityType { WinnerGoesFirst, LoserGoesFirst };
enum class MatchStartingPlayer { Random, Player, Rival };
enum class CardDrawType { AmountPerRound, FillHand };

/// The rules of a match. Times are game seconds.
class MatchSettingsScriptable final : public engine::Asset {
public:
    static void Describe(engine::Type<MatchSettingsScriptable>& type);
    void OnLoaded() override;

    MatchVictoryCondition victoryCondition = MatchVictoryCondition::TotalPoints;
    int maxRounds = 5;
    /// Who resolves first from the second round on.
    RoundPriorityType roundPriority = RoundPriorityType::WinnerGoesFirst;

    bool enableRoundTimer = true;
    float timerSeconds = 15;
    /// Whether the countdown is announced in the first round too. It runs either way.
    bool timeFirstRound = false;
    MatchStartingPlayer startingPlayer = MatchStartingPlayer::Random;

    bool enableRoundNotPlayedEffect = true;
    /// Runs, with no card, for a side that placed nothing.
    std::shared_ptr<CardEffect> RoundNotPlayedEffect;
    /// The pause between the play moment and the resolution.
    float roundEndInterval = 0.5f;

    CardDrawType cardDrawType = CardDrawType::AmountPerRound;
    int initialCardDraw = 3;
    int cardsPerRound = 1;
    int fillTo = 1;
    /// Without it the rival's deck is not shuffled either.
    bool shufflePlayerDeck = true;
    bool useSpecificPlayerDeck = false;
    std::shared_ptr<DeckScriptable> playerDeck;
    /// A note for the author; the campaign chooses the rival.
    std::shared_ptr<Bot> bot;

    int startingEnergy = 1;
    int additionalEnergyPerRound = 1;
    bool hideEnergy = false;

    bool IsAmountPerRound() const { return cardDrawType == CardDrawType::AmountPerRound; }
    bool IsFillHand() const { return cardDrawType == CardDrawType::FillHand; }
};
