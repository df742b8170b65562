#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Names.h"
#include "engine/scene/Behaviour.h"
#include "match/Cards/CardList.h"

namespace engine {
class Animator;
class BoxCollider2D;
class GridLayout;
class Label;
class ScrollRect;
class Template;
class Toggle;
class ToggleGroup;
}  // namespace engine

class CardDisplay;
class PlayableCharacter;
class UserDeckBuildData;

// Not called by the game; kept on purpose.
/// A deck screen of two grids, the unlocked cards and the deck. Holding a card moves it across, and a full deck is
/// saved. Its decks are stored under the character's `actorKey`, apart from the deck builder's, which go by ID.
class PlayerCollection final : public engine::Behaviour {
public:
    /// One cell of either grid.
    class CollectionMenuCard final : public engine::Component {
    public:
        CardPtr card;
        engine::Ref<CardDisplay> cardDisplay;
        engine::Ref<engine::Animator> animator;
        engine::Ref<engine::Object> placeholder;
        engine::Ref<engine::Object> highlight;
        engine::Ref<engine::BoxCollider2D> cardCollider;
        bool canClick = false;
        bool isInDeck = false;
    };

    static constexpr std::string_view CARD_NEW_HIGHLIGHT = "New_Highlight";
    static constexpr std::string_view CARD_PLACEHOLDER = "Deck_Placeholder";

    /// A cell. Its `CardDisplay` has to be on a child, which is switched off while out of view.
    std::shared_ptr<engine::Template> collectionCardPrefab;
    /// A press that stays within `maxClickDistance` moves its card after this much game time.
    float holdDelay = 0.2f;
    float maxClickDistance = 100;
    int cardsToSelect = 12;

    static void Describe(engine::Type<PlayerCollection>& type);

private:
    using Cells = std::vector<engine::Ref<CollectionMenuCard>>;

    /// The cells from `first` up to, but without, `end`.
    struct CellRange {
        int first = 0;
        int end = 0;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetupToggles();
    void BuildDeckGrid();
    void InitializeCollectionMenu();
    void BuildCollectionGrid();
    CollectionMenuCard& CreateCell(const engine::GridLayout& grid, bool isInDeck) const;

    void TriggerInitialDeckLoad();
    void OnToggleEnabled(int index);
    std::string ActorKey() const;
    std::string DefaultDeckName(int index) const;
    static void SetDeckCardState(CollectionMenuCard& deckCard, const CardPtr& card);
    void SetCollectionCardSelection(CollectionMenuCard& card, bool selected) const;
    void ReorderDeck();
    void UpdateCounter() const;
    void SaveDeck() const;

    void BeginPress();
    void FollowPress();
    void OnCardMove(CollectionMenuCard& cell);
    void RemoveFromDeck(CollectionMenuCard& deckCard);
    void AddToDeck(CollectionMenuCard& cell);
    static void OnCardZoom();

    void RefreshCollection(bool calculateAll);
    void RefreshDeck(bool calculateAll);
    /// Keeps only the card views of the visible rows active. Without `calculateAll` it touches just the cells that
    /// have come into view or left it since `lastScroll`.
    static void OnCardScroll(const engine::ScrollRect& scrollRect, const engine::GridLayout& grid, const Cells& cells,
                             bool calculateAll, CellRange& lastScroll);

    const int ANIMATOR_ENABLED = engine::HashName("IsEnabled");

    engine::Ref<engine::ScrollRect> _collectionScrollRect;
    engine::Ref<engine::GridLayout> _collectionLayoutGroup;
    engine::Ref<engine::Object> _noCardsTextContainer;
    CellRange _lastCollectionScroll;

    engine::Ref<engine::ScrollRect> _deckScrollRect;
    engine::Ref<engine::GridLayout> _deckLayoutGroup;
    engine::Ref<engine::Label> _deckName;
    engine::Ref<engine::Label> _cardsCounter;
    engine::Ref<engine::ToggleGroup> _toggleGroup;
    CellRange _lastDeckScroll;

    bool _shouldInitialize = true;
    bool _shouldCheckClick = true;
    /// When the press becomes a hold.
    double _clickTime = 0;
    engine::Ref<CollectionMenuCard> _cardClicked;
    engine::Vec2 _clickPosition{0};

    bool _deckDataInitialized = false;
    std::shared_ptr<UserDeckBuildData> _deckBuildData;
    Cells _unlockedCards;
    /// The first `_cardsSelected` of them hold a card.
    Cells _deckCards;
    std::shared_ptr<PlayableCharacter> _currentCharacter;
    std::vector<engine::Ref<engine::Toggle>> _deckToggles;
    int _currentToggleIndex = -1;
    int _cardsSelected = 0;
};
