#pragma once

#include "match/Cards/CardEffects/CardEffect.h"
#include "match/Cards/CardsManager.h"

class Pile;

/// One side of the running match, so that an effect reads the same for the player and for the rival.
class Side {
public:
    explicit Side(PlayerType type) : _type(type) {}
    explicit Side(bool isPlayer) : _type(isPlayer ? PlayerType::Player : PlayerType::Rival) {}

    PlayerType Type() const { return _type; }
    Side Opponent() const { return Side(OpponentOf(_type)); }
    Side Named(CardEffectTarget target) const { return target == CardEffectTarget::Self ? *this : Opponent(); }
    /// A caster buffs its own cards and debuffs the opponent's.
    Side ReceiverOf(CardModifyType kind) const { return kind == CardModifyType::Buff ? *this : Opponent(); }
    Pile PileOf(CardSourceOrTarget place) const;

    const CardList& Hand() const { return Zones().hand; }
    const CardList& Board() const { return Zones().board; }
    const CardList& Discard() const { return Zones().discard; }
    /// The cards played this round. Empty until the resolution begins.
    const CardList& Played() const { return Zones().snapshot; }
    CardsManager::Zones& Zones() const { return CardsManager::Instance->ZonesOf(_type); }

    int Energy() const;
    /// These answer by how much the energy really changed, which is less for a loss that would take it below 0.
    int GainEnergy(int amount) const;
    int LoseEnergy(int amount) const;

private:
    PlayerType _type;
};

/// The hand, deck or discard pile of one side.
class Pile {
public:
    Pile(Side owner, CardPlacement zone) : _owner(owner), _zone(zone) {}

    const CardList& Cards() const { return List(); }
    bool IsDeck() const { return _zone == CardPlacement::Deck; }

    void AddCopyOf(const CardPtr& card) const;
    /// Adds a copy of each card. With `shuffle` a deck is then shuffled, unless the match is played unshuffled.
    void Generate(const CardList& cards, bool shuffle) const;
    /// The card joins no other zone.
    void Remove(const CardPtr& card) const;
    void Move(CardPtr card, const Pile& destination) const;

private:
    CardList& List() const;

    Side _owner;
    CardPlacement _zone;
};
