/*
 * Moves the cards of both sides between deck, hand, board and discard as match events arrive, and
 * runs their effects along the way. PreGameStart copies the decks and deals the first hands,
 * RoundStart draws, and SelectCard puts a card on the board or takes it back. ExecuteCards then
 * scores a side's board in order of placement and discards it. Effects and event handlers can
 * change the zones in the middle of a loop, so the loops that run effects walk copies.
 */
#include "match/Cards/CardsManager.h"

#include "core/Audio/AudioController.h"
#include "core/Utils/Utils.h"
#include "engine/audio/AudioClip.h"
#include "match/Campaign/Bot.h"
#include "match/Cards/CardEffects/CardEffect.h"
#include "match/Cards/DeckScriptable.h"
#include "match/Characters/GlobalSelection.h"
#include "match/Flow/Arithmetic.h"
#include "match/Flow/CopyForPlay.h"
#include "match/Flow/MatchManager.h"

using enum PlayerType;
using engine::GameSeconds;
using engine::Routine;

namespace {

constexpr float kPauseBeforeFirstCard = 0.5f;

MatchManager& Match() {
    return *MatchManager::Instance;
}

// Copies the deck and then each card in it, so that what a match does to a card stays out of the
// authored assets. A null deck stays null, which means a side without a deck.
std::shared_ptr<DeckScriptable> CopyDeck(const std::shared_ptr<DeckScriptable>& deck) {
    if (!deck) return nullptr;
    auto copy = CopyForPlay(*deck);
    for (CardPtr& card : copy->cards) card = card->CreateCopy();
    return copy;
}

}  // namespace

CardList& CardsManager::Zones::DeckCards() {
    if (!deck) deck = std::make_shared<DeckScriptable>();
    return deck->cards;
}

void CardsManager::Describe(engine::Type<CardsManager>& type) {
    type.Field("ActorResolutionInterval", &CardsManager::ActorResolutionInterval);
    type.Field("_tapCard", &CardsManager::_tapCard);
    type.Field("_holdCard", &CardsManager::_holdCard);
    type.Field("_defaultDeck", &CardsManager::_defaultDeck);
}

void CardsManager::OnCreate() {
    if (!ClaimInstance()) return;
    SetPlayerDeck(GlobalSelection::PlayerDeck ? GlobalSelection::PlayerDeck : _defaultDeck);
    SetBotDeck(GlobalSelection::BotDeck ? GlobalSelection::BotDeck : _defaultDeck);
}

void CardsManager::OnEnable() {
    Listen(GameEvents::PreGameStart, &CardsManager::OnPreGameStart);
    Listen(GameEvents::MatchStart, &CardsManager::OnMatchStart);
    Listen(GameEvents::RoundStart, &CardsManager::OnRoundStart);
    Listen(GameEvents::SelectCard, &CardsManager::OnCardSelected);
    Listen(GameEvents::TurnResolutionStart, &CardsManager::OnTurnResolutionStart);
    Listen(GameEvents::TurnEnd, &CardsManager::OnTurnEnd);
    Listen(GameEvents::MatchEnd, &CardsManager::EndEffects);
}

void CardsManager::OnDestroy() {
    EndEffects();
    // `SelectedCard` is static and outlives this object, so a duplicate that goes away must leave
    // it alone.
    if (Instance == this) SelectedCard = nullptr;
}

void CardsManager::SetPlayerDeck(const std::shared_ptr<DeckScriptable>& deck) {
    _zones.player.deck = CopyDeck(deck);
}

void CardsManager::SetBotDeck(const std::shared_ptr<DeckScriptable>& deck) {
    _zones.rival.deck = CopyDeck(deck);
}

// Stores the card first and announces it last, so that handlers of CardPlacement already find it
// in its zone. With `instantiate` it is the copy that gets stored, shown and announced.
void CardsManager::AddCard(CardPtr card, PlayerType side, CardPlacement zone, bool instantiate, bool forceReposition) {
    if (instantiate) card = card->CreateCopy();
    switch (zone) {
        // The back is the bottom of the deck, since draws take from the front.
        case CardPlacement::Deck: _zones[side].DeckCards().push_back(card); break;
        case CardPlacement::Discard: _zones[side].discard.push_back(card); break;
        case CardPlacement::Hand:
            _zones[side].hand.push_back(card);
            if (side == Player && HandView) HandView->AddCard(card, true, forceReposition);
            break;
        case CardPlacement::Board: throw std::logic_error("A card reaches the board only by being selected");
    }
    Announce(card, side, zone);
}

void CardsManager::AddCardToPlayerHand(const CardPtr& card, bool instantiate, bool /*forceUpdate*/,
                                       bool forceReposition) {
    AddCard(card, Player, CardPlacement::Hand, instantiate, forceReposition);
}

void CardsManager::AddCardToPlayerDeck(const CardPtr& card, bool instantiate) {
    AddCard(card, Player, CardPlacement::Deck, instantiate);
}

void CardsManager::AddCardToPlayerDiscard(const CardPtr& card, bool instantiate) {
    AddCard(card, Player, CardPlacement::Discard, instantiate);
}

void CardsManager::AddCardToBotHand(const CardPtr& card, bool instantiate) {
    AddCard(card, Rival, CardPlacement::Hand, instantiate);
}

void CardsManager::AddCardToBotDeck(const CardPtr& card, bool instantiate) {
    AddCard(card, Rival, CardPlacement::Deck, instantiate);
}

void CardsManager::AddCardToBotDiscard(const CardPtr& card, bool instantiate) {
    AddCard(card, Rival, CardPlacement::Discard, instantiate);
}

// Taken by value, because a caller may pass a reference into the hand itself, which Remove would
// invalidate. The view is told only if the card really was in the player's hand.
void CardsManager::RemoveCardFromHand(CardPtr card, PlayerType side) {
    if (Remove(_zones[side].hand, card.get()) && side == Player && HandView) HandView->RemoveCardFromPlayerHand(card);
}

void CardsManager::ClearPlayerHand() {
    PlayerHand().clear();
    if (HandView) HandView->ClearPlayerHand();
}

void CardsManager::SetPlayerHand(CardList cards, bool instantiate) {
    ClearPlayerHand();
    if (!HandView) return;
    for (const CardPtr& card : cards) AddCardToPlayerHand(card, instantiate, false, false);
    HandView->RepositionCards(true);
    HandView->RefreshLayout();
}

void CardsManager::ReturnCardFromPlayerResolution(CardPtr card) {
    if (!Remove(PlayerTurnResolution(), card.get())) return;
    AddCardToPlayerHand(card, false, true, true);
    GameEvents::BoardAfterReturnCard.Raise(card, Player);
}

void CardsManager::ShuffleDeck(const std::shared_ptr<DeckScriptable>& deck) {
    if (deck) Utils::Shuffle(deck->cards);
}

// Moves cards from the top of the deck to the hand and stops early when the deck runs out: asking
// for 5 with 3 left draws and answers 3. A side without a deck raises CardDrawComplete with 0 at
// once; otherwise the event comes only for the player's later draws, once the animation has had
// its time.
int CardsManager::DrawCardsFromDeck(int count, PlayerType side, bool isInitialDraw) {
    // Holding the pointer keeps this deck alive for the whole loop, even if a CardPlacement
    // handler gives the side another one.
    const std::shared_ptr<DeckScriptable> deck = _zones[side].deck;
    if (!deck) {
        GameEvents::CardDrawComplete.Raise(Match().CurrentRound(), 0);
        return 0;
    }

    int drawn = 0;
    for (; drawn < count && !deck->cards.empty(); ++drawn) {
        const CardPtr top = deck->cards.front();
        deck->cards.erase(deck->cards.begin());
        AddCard(top, side, CardPlacement::Hand, false, false);
    }
    if (side == Rival) return drawn;

    if (HandView) {
        HandView->RepositionCards(false);
        HandView->RefreshLayout();
    }
    if (!isInitialDraw) Run(AnnounceDrawWhenShown(drawn));
    return drawn;
}

Routine CardsManager::AnnounceDrawWhenShown(int count) {
    co_await GameSeconds(HandView ? HandView->CardAnimationLength() : 0);
    GameEvents::CardDrawComplete.Raise(Match().CurrentRound(), count);
}

void CardsManager::Announce(const CardPtr& card, PlayerType side, CardPlacement zone) {
    _cardsSeen.insert(card);
    GameEvents::CardPlacement.Raise(card, side, zone);
}

// Serves either side, in the order hand, deck, discard, board. The result is a new list, so a
// caller can move cards between zones while walking it.
CardList CardsManager::ListPlayerCards(PlayerType side, bool listHand, bool listDeck, bool listDiscard,
                                       bool listResolution) const {
    const Zones& zones = _zones[side];
    CardList cards;
    const auto append = [&cards](const CardList& zone) { cards.insert(cards.end(), zone.begin(), zone.end()); };
    if (listHand) append(zones.hand);
    if (listDeck && zones.deck) append(zones.deck->cards);
    if (listDiscard) append(zones.discard);
    if (listResolution) append(zones.board);
    return cards;
}

CardList CardsManager::FindCardsOfType(CardType type, PlayerType side, bool searchHand, bool searchDeck,
                                       bool searchDiscard, bool searchResolution) const {
    return OfType(ListPlayerCards(side, searchHand, searchDeck, searchDiscard, searchResolution), type);
}

CardPtr CardsManager::FindRandomCard(PlayerType side, bool searchHand, bool searchDeck, bool searchDiscard,
                                     bool searchResolution) const {
    return Utils::GetRandomElement(ListPlayerCards(side, searchHand, searchDeck, searchDiscard, searchResolution));
}

CardPtr CardsManager::FindRandomCardOfType(CardType type, PlayerType side, bool searchHand, bool searchDeck,
                                           bool searchDiscard, bool searchResolution) const {
    return Utils::GetRandomElement(
        FindCardsOfType(type, side, searchHand, searchDeck, searchDiscard, searchResolution));
}

// The decks are set before they are shuffled and shuffled before the deal, since DrawCardsFromDeck
// simply takes the front cards. The rival's deck is copied afresh here and replaces the one made
// in OnCreate.
void CardsManager::OnPreGameStart() {
    const MatchSettingsScriptable& settings = Match().MatchSettings();
    ClearPlayerHand();
    if (settings.useSpecificPlayerDeck) SetPlayerDeck(settings.playerDeck);
    SetBotDeck(GlobalSelection::BotDeck ? GlobalSelection::BotDeck : _defaultDeck);

    if (settings.shufflePlayerDeck) {
        ShuffleDeck(PlayerDeck());
        // The rival's deck is shuffled only for a Random bot, and only when the player's deck is
        // shuffled too.
        if (GlobalSelection::Bot && GlobalSelection::Bot->botType == BotType::Random) ShuffleDeck(BotDeck());
    }
    if (settings.IsFillHand()) _zones.player.fillTo = _zones.rival.fillTo = settings.fillTo;

    DrawCardsFromDeck(settings.initialCardDraw, Player, true);
    DrawCardsFromDeck(settings.initialCardDraw, Rival, true);
}

void CardsManager::OnMatchStart(PlayerType startingSide) {
    const PlayerType otherSide = OpponentOf(startingSide);
    // Both lists are taken before the first effect runs. A card that the starting side's effects
    // create gets no match-start effect of its own, and one that they move still gets it.
    const CardList first = ListPlayerCards(startingSide, true, true, false, false);
    const CardList second = ListPlayerCards(otherSide, true, true, false, false);
    RunEffects(&CardScriptable::onMatchStart, first, startingSide);
    RunEffects(&CardScriptable::onMatchStart, second, otherSide);
}

void CardsManager::OnRoundStart(int /*round*/, PlayerType firstSide) {
    // Both counts are fixed before either side draws, so whatever the player's draw sets off
    // cannot change the rival's count.
    const int playerCount = CardsToDraw(Player);
    const int rivalCount = CardsToDraw(Rival);
    DrawCardsFromDeck(playerCount, Player, false);
    DrawCardsFromDeck(rivalCount, Rival, false);

    const PlayerType otherSide = OpponentOf(firstSide);
    const CardList first = _zones[firstSide].hand;
    const CardList second = _zones[otherSide].hand;
    RunEffects(&CardScriptable::onTurnStart, first, firstSide);
    RunEffects(&CardScriptable::onTurnStart, second, otherSide);
}

// When hands are filled, a `fillTo` of 5 with 3 cards in hand gives 2, and with 6 in hand the -1
// becomes 0. `fillTo` is kept per side, so the two may differ.
int CardsManager::CardsToDraw(PlayerType side) const {
    const MatchSettingsScriptable& settings = Match().MatchSettings();
    if (settings.IsFillHand()) return std::max(0, Difference(_zones[side].fillTo, Count(_zones[side].hand)));
    return settings.IsAmountPerRound() ? settings.cardsPerRound : 0;
}

void CardsManager::OnCardSelected(CardPtr card, PlayerType side) {
    AudioController::Instance().Play(_tapCard, AudioController::SoundType::SoundEffect2D);

    // Asked first, because a card that was already placed is no longer in the hand and would
    // otherwise end in the error branch.
    if (side == Player && HandView && HandView->CanReturnCard(card)) {
        TakeBack(card);
    } else if (Contains(_zones[side].hand, card.get())) {
        Place(card, side);
    } else {
        engine::Log::Error("[{0}/{1}]: {2} tried to place a card that was not in the actor's hand: {3}", "CardsManager",
                           "OnCardSelected", engine::EnumName(side), card ? card->Name() + " (CardScriptable)" : "");
    }
}

// BoardBeforePlaceCard comes when the card is already on the board but not yet paid for: with 5
// energy and a cost of 3, its handlers read 5 and the placement effect sees 2. CardPlacement is
// raised last, so its handlers see what the effect did.
void CardsManager::Place(const CardPtr& card, PlayerType side) {
    Remove(_zones[side].hand, card.get());
    _zones[side].board.push_back(card);
    GameEvents::BoardBeforePlaceCard.Raise(card, side);

    Match().SetEnergy(side, Difference(Match().Energy(side), card->energyCost()));
    if (side == Player && HandView) HandView->PlaceCard();
    RunEffect(card->onPlacement, card, side);
    Announce(card, side, CardPlacement::Board);
}

// Reverses Place, except that the card returns to the end of the hand and not to its old position.
// The early return keeps a card that is not on the board from being refunded.
void CardsManager::TakeBack(const CardPtr& card) {
    if (!Remove(PlayerTurnResolution(), card.get())) return;
    PlayerHand().push_back(card);

    Match().SetPlayerEnergy(Sum(Match().PlayerEnergy(), card->energyCost()));
    if (card->onPlacement) card->onPlacement->RevertPlayerEffect(card);
    Announce(card, Player, CardPlacement::Hand);
    GameEvents::BoardAfterReturnCard.Raise(card, Player);
}

void CardsManager::OnTurnResolutionStart(int /*round*/, PlayerType firstSide) {
    _zones.player.snapshot = _zones.player.board;
    _zones.rival.snapshot = _zones.rival.board;
    for (const PlayerType side : {firstSide, OpponentOf(firstSide)}) {
        // A copy, because an effect may change the board. It is made when the side's turn comes,
        // so it includes what the other side's effects did before.
        RunEffects(&CardScriptable::onTurnResolutionStart, CardList(_zones[side].board), side);
    }
}

// The board is read before the pause and again after it, since it can change in between. If it
// empties during the pause, it is resolved as empty and ActorResolutionEnd carries false.
// TurnResolutionEnd is left to the call with `isLastPlaying` and comes before the closing pause.
Routine CardsManager::ExecuteCards(PlayerType side, bool isLastPlaying) {
    const bool hasCards = !_zones[side].board.empty();
    GameEvents::ActorResolutionStart.Raise(Match().CurrentRound(), side, hasCards);
    co_await GameSeconds(kPauseBeforeFirstCard);

    const bool isBoardEmpty = _zones[side].board.empty();
    Routine resolution = isBoardEmpty ? ResolveEmptyBoard(side) : ResolveBoard(side);
    co_await resolution;

    GameEvents::ActorResolutionEnd.Raise(Match().CurrentRound(), side, hasCards && !isBoardEmpty);
    if (isLastPlaying) GameEvents::TurnResolutionEnd.Raise();
    co_await GameSeconds(ActorResolutionInterval);
}

Routine CardsManager::ResolveBoard(PlayerType side) {
    CardList& board = _zones[side].board;
    // The queue is fixed here: a card put on the board during the resolution is not scored, but
    // the loop below reads the board again and so discards it.
    const CardList queue = board;
    for (const CardPtr& card : queue) {
        AddScore(card, side);
        GameEvents::PlayCard.Raise(card, side);
        if (ResolutionView) co_await ResolutionView->AnimateSingleCard(side == Player, card, std::nullopt);
    }

    for (const CardPtr& card : CardList(board)) AddCard(card, side, CardPlacement::Discard, false);
    if (side == Player && HandView) HandView->ClearPlayerBoard();
    board.clear();
}

Routine CardsManager::ResolveEmptyBoard(PlayerType side) {
    if (ResolutionView) co_await ResolutionView->AnimateSingleCard(side == Player, nullptr, std::nullopt);
    const MatchSettingsScriptable& settings = Match().MatchSettings();
    // The effect is given a null card, so one used for this setting must work without a card.
    if (settings.enableRoundNotPlayedEffect) RunEffect(settings.RoundNotPlayedEffect, nullptr, side);
}

Routine CardsManager::UseCard(CardPtr card, PlayerType side) {
    std::optional<float> trickLength;
    engine::Subscriptions listening;
    // Subscribed before PlayTrick is raised, so a length that comes back during the raise is not
    // missed. The handler writes into this routine's local, so it is removed once the wait is
    // over.
    listening.Add(GameEvents::ActorAnimationStarted, this, [&trickLength, side](float length, PlayerType actor) {
        if (actor == side) trickLength = length;
    });
    GameEvents::PlayTrick.Raise(card, side);
    co_await engine::Until([&trickLength] { return trickLength.has_value(); });
    listening.Clear();

    AddScore(card, side);
    GameEvents::PlayCard.Raise(card, side);
    co_await GameSeconds(*trickLength);
    RunEffect(card->onResolution, card, side);
}

// With a round score of 10, a card worth 4 and a multiplier of 2, the score becomes 18.
// SetRoundScore puts the multiplier back to 1 and the card's effect runs after that, so a
// multiplier it sets counts for the next card.
void CardsManager::AddScore(const CardPtr& card, PlayerType side) {
    Match().SetRoundScore(side, Sum(Match().RoundScore(side), Product(card->score(), Match().Multiplier(side))));
    RunEffect(card->onResolution, card, side);
}

int CardsManager::HypeOnBoard(PlayerType side) const {
    int hype = 0;
    for (const CardPtr& card : _zones[side].board) hype = Sum(hype, card->score());
    return hype;
}

void CardsManager::OnTurnEnd() {
    _zones.player.snapshot.clear();
    _zones.rival.snapshot.clear();
}

void CardsManager::RunEffect(const std::shared_ptr<CardEffect>& effect, const CardPtr& card, PlayerType side) {
    if (!effect) return;
    _effectsRun.insert(effect);
    if (side == Player) {
        effect->ExecutePlayerEffect(card);
    } else {
        effect->ExecuteBotEffect(card);
    }
}

// `slot` picks which of the card's effects to run, such as `&CardScriptable::onTurnStart`. Pass a
// copy of a zone and not the zone itself, since an effect that adds or removes cards would
// invalidate the loop.
void CardsManager::RunEffects(CardScriptable::EffectSlot slot, const CardList& queue, PlayerType side) {
    for (const CardPtr& card : queue) RunEffect((*card).*slot, card, side);
}

// Runs at the match's end and again on destruction, and the set is kept between the two, so
// ForgetMatch has to bear being called twice.
void CardsManager::EndEffects() {
    for (const std::shared_ptr<CardEffect>& effect : _effectsRun) effect->ForgetMatch();
}
