#pragma once

#include "match/Cards/CardEffects/CardEffect.h"

/// The base of the effects that make their card cheaper while it shares the board with a partner: another card that
/// costs exactly `valueSpent`. One whose saving was never given goes on waiting for a partner in later rounds. A saving
/// belongs to the placement that gave it and to the partner it found: taking back that card takes the saving back, and
/// so does taking back that partner when no other is left.
class CostSharingEffect : public CardEffect {
public:
    static void Describe(engine::Type<CostSharingEffect>& type);

    int valueSpent = 2;
    int reducedCost = 1;

protected:
    void ExecuteEffect(const CardRef& card, bool isPlayer) override;

    virtual void OnCardPlacement(const CardPtr& card, PlayerType side, CardPlacement zone) = 0;
    virtual void OnBoardAfterReturnCard(const CardPtr& card, PlayerType side) = 0;
    /// Detaches, but only in a round in which the saving was given.
    virtual void ClearEvents();
    void DetachHandlers();

    CardPtr FirstPartner() const;
    bool HasPartner() const { return FirstPartner() != nullptr; }
    /// A refund that has been spent on another card cannot be taken away until that card is taken back too.
    bool CanRepay() const;
    /// Answers by how much the cost fell.
    int GiveSaving(const CardPtr& givenBy);
    void WithdrawSaving();
    bool TakingBackUndoesSaving(const CardPtr& card);
    /// A card that has left the board was paid for in its own round: a saving found later gives nothing back.
    void FollowThisCard(const CardPtr& card, CardPlacement zone);

    bool _isPlayer = false;
    CardRef _card;
    bool _usedEffect = false;
    bool _isPlaced = false;
    /// The energy paid back for the saving.
    int _refund = 0;
    /// The card whose placement gave the saving, and the partner it found.
    CardRef _givenBy;
    CardRef _partner;

private:
    void OnTurnEnd() { ClearEvents(); }
};
