/*
 * Gives card effects one way to reach either side's energy and piles. A Side turns a place into a
 * Pile, and a Pile turns its owner and zone into the list to work on. Energy goes through the
 * MatchManager and arriving cards through the CardsManager, while cards leaving a deck or discard
 * pile are taken straight from the list.
 */
#include "match/Cards/CardEffects/Side.h"

#include "match/Flow/Arithmetic.h"
#include "match/Flow/MatchManager.h"

// Own and rival are relative to this side: asked of the rival's side, `Rival_Hand` is the player's
// hand.
Pile Side::PileOf(CardSourceOrTarget place) const {
    switch (place) {
        case CardSourceOrTarget::Own_Hand: return {*this, CardPlacement::Hand};
        case CardSourceOrTarget::Own_Deck: return {*this, CardPlacement::Deck};
        case CardSourceOrTarget::Own_Discard: return {*this, CardPlacement::Discard};
        case CardSourceOrTarget::Rival_Hand: return {Opponent(), CardPlacement::Hand};
        case CardSourceOrTarget::Rival_Deck: return {Opponent(), CardPlacement::Deck};
        case CardSourceOrTarget::Rival_Discard: return {Opponent(), CardPlacement::Discard};
    }
    throw std::invalid_argument("There is no pile " + engine::EnumName(place));
}

int Side::Energy() const {
    return MatchManager::Instance->Energy(_type);
}

int Side::GainEnergy(int amount) const {
    const int before = Energy();
    MatchManager::Instance->SetEnergy(_type, Sum(before, amount));
    // Read back instead of trusting the request: were 9 plus 3 held at 10, the result would be 1.
    return Energy() - before;
}

int Side::LoseEnergy(int amount) const {
    // The result is signed like a gain, so a loss of 2 returns -2.
    return GainEnergy(Difference(0, amount));
}

CardList& Pile::List() const {
    CardsManager::Zones& zones = _owner.Zones();
    if (IsDeck()) return zones.DeckCards();
    return _zone == CardPlacement::Hand ? zones.hand : zones.discard;
}

void Pile::AddCopyOf(const CardPtr& card) const {
    CardsManager::Instance->AddCard(card, _owner.Type(), _zone, true);
}

void Pile::Generate(const CardList& cards, bool shuffle) const {
    // With no cards, the layout refresh and the shuffle are skipped too.
    if (cards.empty()) return;
    for (const CardPtr& card : cards) AddCopyOf(card);

    const bool isPlayerHand = _owner.Type() == PlayerType::Player && _zone == CardPlacement::Hand;
    if (isPlayerHand && CardsManager::HandView) CardsManager::HandView->RefreshLayout();
    // The match setting governs both sides' decks here, and the caller must ask for the shuffle as
    // well.
    if (IsDeck() && shuffle && MatchManager::MatchSettings().shufflePlayerDeck) {
        CardsManager::ShuffleDeck(_owner.Zones().deck);
    }
}

void Pile::Remove(const CardPtr& card) const {
    // A hand card leaves through the CardsManager, which needs to know whose hand it is.
    if (_zone == CardPlacement::Hand) {
        CardsManager::Instance->RemoveCardFromHand(card, _owner.Type());
    } else {
        ::Remove(List(), card.get());
    }
}

// The card is passed by value, so it stays valid even if the caller's reference points into the
// list it is removed from.
void Pile::Move(CardPtr card, const Pile& destination) const {
    // Out first: whoever hears of its arrival must not find the card in both piles.
    Remove(card);
    CardsManager::Instance->AddCard(card, destination._owner.Type(), destination._zone, false);
}
