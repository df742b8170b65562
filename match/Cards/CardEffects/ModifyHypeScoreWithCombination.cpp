/*
 * Grants this card a fixed bonus while its board meets a condition, and withdraws it when the
 * condition fails. Board events lead to one check, which looks at the board afresh instead of
 * tracking single cards. A flag records whether the bonus is held, so the check may run any number
 * of times.
 */
#include "match/Cards/CardEffects/ModifyHypeScoreWithCombination.h"

#include <algorithm>

#include "match/Cards/CardEffects/Side.h"
#include "match/Flow/MatchManager.h"

void ModifyHypeScoreWithCombination::Describe(engine::Type<ModifyHypeScoreWithCombination>& type) {
    type.Field("target", &ModifyHypeScoreWithCombination::target);
    type.Field("isAlone", &ModifyHypeScoreWithCombination::isAlone);
    type.Field("totalCards", &ModifyHypeScoreWithCombination::totalCards);
    type.Field("totalScore", &ModifyHypeScoreWithCombination::totalScore);
}

void ModifyHypeScoreWithCombination::ExecuteEffect(const CardRef& card, bool isPlayer) {
    _card = card;
    _isPlayer = isPlayer;
    Attach(GameEvents::BoardBeforePlaceCard, &ModifyHypeScoreWithCombination::ValidateIncrease);
    Attach(GameEvents::BoardAfterReturnCard, &ModifyHypeScoreWithCombination::ValidateIncrease);
    Attach(GameEvents::LevelRestart, &ModifyHypeScoreWithCombination::ClearEvents);
    Attach(GameEvents::TurnEnd, &ModifyHypeScoreWithCombination::OnTurnEnd);
    Attach(GameEvents::MatchEnd, &ModifyHypeScoreWithCombination::OnMatchEnd);
    if (isAlone) {
        // Cards also leave the board during the resolution.
        Attach(GameEvents::CardPlacement, &ModifyHypeScoreWithCombination::ValidateIncrease);
        Attach(GameEvents::ActorResolutionEnd, &ModifyHypeScoreWithCombination::ValidateIncrease);
    }
    // Checked at once as well, since the board may already meet the condition.
    ValidateIncrease();
}

void ModifyHypeScoreWithCombination::RevertEffect(const CardRef& /*card*/, bool /*isPlayer*/) {
    DecreaseHypeScore();
}

void ModifyHypeScoreWithCombination::ValidateIncrease() {
    const CardList& board = Side(_isPlayer).Board();
    // With `isAlone` the card total is ignored. Otherwise a total of 3 is met by three or more
    // cards, this one included.
    const bool isEarned = Contains(board, _card.Get()) && (isAlone ? board.size() == 1 : Count(board) >= totalCards);
    // Outside the play moment the count-based bonus stays even if the board shrinks, while the
    // `isAlone` bonus is still withdrawn.
    if (isEarned) {
        IncreaseHypeScore();
    } else if (isAlone || MatchManager::Instance->IsPlayMoment()) {
        // A card that returns to the hand after its trick was played all the same, so it still counts.
        DecreaseHypeScore();
    }
}

void ModifyHypeScoreWithCombination::IncreaseHypeScore() {
    // The flag is set in the same step as it is read, so repeated checks add the score once.
    if (!std::exchange(_hypeScoreIncreased, true)) AddHype(*_card, totalScore);
}

void ModifyHypeScoreWithCombination::DecreaseHypeScore() {
    // Does nothing unless the bonus is held, so a revert after a failed check takes nothing extra.
    if (std::exchange(_hypeScoreIncreased, false)) RemoveHype(*_card, totalScore);
}

void ModifyHypeScoreWithCombination::OnTurnEnd() {
    const auto isOfThisKind = [this](const CardPtr& card) { return card->baseID() == _card->baseID(); };
    // Any card with the same baseID on the board will do, not just this one. Without one, the
    // handlers stay attached past the turn's end.
    if (std::ranges::any_of(Side(_isPlayer).Board(), isOfThisKind)) ClearEvents();
}

void ModifyHypeScoreWithCombination::ClearEvents() {
    DetachAll();
}
