#pragma once

#include <memory>
#include <set>

#include "engine/scene/Behaviour.h"
#include "match/Cards/CardScriptable.h"
#include "match/Cards/CardViews.h"
#include "match/Flow/Sides.h"

namespace engine {
class AudioClip;
}

class DeckScriptable;

/// Holds the cards of both sides during a match, moves them between the zones and runs their effects.
/// A card that enters a zone is announced on `GameEvents::CardPlacement`. In names, `Bot` is the rival.
class CardsManager final : public engine::Singleton<CardsManager> {
public:
    /// The cards of one side.
    struct Zones {
        /// Null when the side has no deck. The first card is the top one.
        std::shared_ptr<DeckScriptable> deck;
        CardList hand;
        /// In the order of placement, which is the order of resolution.
        CardList board;
        CardList discard;
        /// The board as it was when the resolution began. Empty during the play moment.
        CardList snapshot;
        /// The size that the hand is filled to under `CardDrawType::FillHand`.
        int fillTo = 0;

        /// The deck's cards. A side without a deck gets an empty one.
        CardList& DeckCards();
    };

    // The views of the hand and of the resolution; a headless match has neither. Without a hand view the rules
    // mostly run the same, but `SetPlayerHand` stops once it has emptied the hand, and a placed card cannot be taken
    // back. Without a resolution view the cards resolve without waiting for an animation.
    static inline ViewSlot<IHandView> HandView;
    static inline ViewSlot<IResolutionView> ResolutionView;

    /// The card that the detail view shows.
    static inline CardPtr SelectedCard;

    /// The pause after each side's resolution.
    float ActorResolutionInterval = 0;

    static void Describe(engine::Type<CardsManager>& type);

    Zones& ZonesOf(PlayerType side) { return _zones[side]; }

    const std::shared_ptr<DeckScriptable>& PlayerDeck() const { return _zones.player.deck; }
    CardList& PlayerHand() { return _zones.player.hand; }
    // Not called by the game; kept on purpose.
    CardList& PlayerDiscard() { return _zones.player.discard; }
    CardList& PlayerTurnResolution() { return _zones.player.board; }
    // Not called by the game; kept on purpose.
    CardList& PlayerStartingTurnResolution() { return _zones.player.snapshot; }
    // Not called by the game; kept on purpose.
    int PlayerFillTo() const { return _zones.player.fillTo; }
    int PlayerResolutionHypeScore() const { return HypeOnBoard(PlayerType::Player); }

    const std::shared_ptr<DeckScriptable>& BotDeck() const { return _zones.rival.deck; }
    CardList& BotHand() { return _zones.rival.hand; }
    // Not called by the game; kept on purpose.
    CardList& BotDiscard() { return _zones.rival.discard; }
    CardList& BotTurnResolution() { return _zones.rival.board; }
    // Not called by the game; kept on purpose.
    CardList& BotStartingTurnResolution() { return _zones.rival.snapshot; }
    // Not called by the game; kept on purpose.
    int RivalFillTo() const { return _zones.rival.fillTo; }
    // Not called by the game; kept on purpose.
    int RivalResolutionHypeScore() const { return HypeOnBoard(PlayerType::Rival); }

    /// The side plays a copy of `deck`.
    void SetPlayerDeck(const std::shared_ptr<DeckScriptable>& deck);
    void SetBotDeck(const std::shared_ptr<DeckScriptable>& deck);

    /// Appends the card to a zone, or with `instantiate` a copy of it. Cards reach the board only by being selected.
    void AddCard(CardPtr card, PlayerType side, CardPlacement zone, bool instantiate, bool forceReposition = true);
    void AddCardToPlayerHand(const CardPtr& card, bool instantiate, bool forceUpdate, bool forceReposition);
    // Not called by the game; kept on purpose.
    void AddCardToPlayerDeck(const CardPtr& card, bool instantiate);
    // Not called by the game; kept on purpose.
    void AddCardToPlayerDiscard(const CardPtr& card, bool instantiate);
    void AddCardToBotHand(const CardPtr& card, bool instantiate);
    // Not called by the game; kept on purpose.
    void AddCardToBotDeck(const CardPtr& card, bool instantiate);
    // Not called by the game; kept on purpose.
    void AddCardToBotDiscard(const CardPtr& card, bool instantiate);

    // Leaving a zone is not announced.
    void RemoveCardFromHand(CardPtr card, PlayerType side);
    void RemoveCardFromPlayerHand(const CardPtr& card) { RemoveCardFromHand(card, PlayerType::Player); }
    void ClearPlayerHand();
    // Not called by the game; kept on purpose.
    void SetPlayerHand(CardList cards, bool instantiate);
    /// From the board back to the hand, with no refund and its placement effect left as it is.
    void ReturnCardFromPlayerResolution(CardPtr card);

    static void ShuffleDeck(const std::shared_ptr<DeckScriptable>& deck);
    /// Answers how many cards were drawn.
    int DrawCardsFromDeck(int count, PlayerType side, bool isInitialDraw);

    /// Resolves the side's board.
    engine::Routine ExecuteCards(PlayerType side, bool isLastPlaying);
    // Not called by the game; kept on purpose.
    /// Resolves one card in step with the actor's trick instead of the card's reveal.
    engine::Routine UseCard(CardPtr card, PlayerType side);

    /// The chosen zones of the side, one after the other.
    CardList ListPlayerCards(PlayerType side, bool listHand, bool listDeck, bool listDiscard,
                             bool listResolution) const;
    CardList FindCardsOfType(CardType type, PlayerType side, bool searchHand, bool searchDeck, bool searchDiscard,
                             bool searchResolution) const;
    /// Null when there is none.
    CardPtr FindRandomCard(PlayerType side, bool searchHand, bool searchDeck, bool searchDiscard,
                           bool searchResolution) const;
    CardPtr FindRandomCardOfType(CardType type, PlayerType side, bool searchHand, bool searchDeck, bool searchDiscard,
                                 bool searchResolution) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    void OnPreGameStart();
    void OnMatchStart(PlayerType startingSide);
    void OnRoundStart(int round, PlayerType firstSide);
    void OnCardSelected(CardPtr card, PlayerType side);
    void OnTurnResolutionStart(int round, PlayerType firstSide);
    void OnTurnEnd();

    void Place(const CardPtr& card, PlayerType side);
    void TakeBack(const CardPtr& card);
    void Announce(const CardPtr& card, PlayerType side, CardPlacement zone);
    int CardsToDraw(PlayerType side) const;
    engine::Routine AnnounceDrawWhenShown(int count);

    engine::Routine ResolveBoard(PlayerType side);
    engine::Routine ResolveEmptyBoard(PlayerType side);
    void AddScore(const CardPtr& card, PlayerType side);
    int HypeOnBoard(PlayerType side) const;

    void RunEffect(const std::shared_ptr<CardEffect>& effect, const CardPtr& card, PlayerType side);
    void RunEffects(CardScriptable::EffectSlot slot, const CardList& queue, PlayerType side);
    void EndEffects();

    std::shared_ptr<engine::AudioClip> _tapCard;
    std::shared_ptr<engine::AudioClip> _holdCard;
    std::shared_ptr<DeckScriptable> _defaultDeck;

    PerSide<Zones> _zones;
    /// An effect may go on working for a card that has left play, so both last as long as the match.
    std::set<CardPtr> _cardsSeen;
    std::set<std::shared_ptr<CardEffect>> _effectsRun;
};
