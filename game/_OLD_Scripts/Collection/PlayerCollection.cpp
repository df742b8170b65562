/*
 * Fills two grids with card cells and moves a card between them when a press on its cell is held.
 * The empty deck cells are built first; once the saved data arrives, the collection is built and
 * the first deck loaded. After that, a toggle loads another deck, and a press runs through
 * `BeginPress`, `FollowPress` and `OnCardMove`. Loading, adding and removing all end in
 * `ReorderDeck`, which keeps filled deck cells ahead of empty ones, so that `_cardsSelected` can
 * serve as an index.
 */
#include "game/_OLD_Scripts/Collection/PlayerCollection.h"

#include <algorithm>
#include <cmath>

#include "core/DataManagement/DataManager.h"
#include "core/Utils/Utils.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "engine/ui/events/BoxCollider2D.h"
#include "engine/ui/layout/GridLayout.h"
#include "game/SaveData/UserDeckBuildData.h"
#include "match/Cards/CardKind.h"
#include "match/Characters/GlobalSelection.h"
#include "match/Characters/PlayableCharacter.h"
#include "match/UI/Cards/CardDisplay.h"

using engine::Include;
using engine::Object;
using engine::Vec2;

namespace {

constexpr const char* kNobody = "<NONE>";

bool InCollectionOrder(const CardPtr& a, const CardPtr& b) {
    return CardScriptable::CompareSemanticOrder(*a, *b) < 0;
}

/// Specials first, empty cells last.
bool InDeckOrder(const CardPtr& a, const CardPtr& b) {
    // Two empty cells must compare as equal for the sort to work: null and null gives false both
    // ways, a card before null gives true, null before a card false.
    if (!a || !b) return a && !b;
    const bool isSpecial = a->type == CardType::Special;
    if (isSpecial != (b->type == CardType::Special)) return isSpecial;
    return InCollectionOrder(a, b);
}

}  // namespace

void PlayerCollection::Describe(engine::Type<PlayerCollection>& type) {
    type.Field("collectionCardPrefab", &PlayerCollection::collectionCardPrefab).Required();
    type.Field("holdDelay", &PlayerCollection::holdDelay).Min(0);
    type.Field("maxClickDistance", &PlayerCollection::maxClickDistance).Min(0);
    type.Field("_collectionScrollRect", &PlayerCollection::_collectionScrollRect).Required();
    type.Field("_collectionLayoutGroup", &PlayerCollection::_collectionLayoutGroup).Required();
    type.Field("_noCardsTextContainer", &PlayerCollection::_noCardsTextContainer).Required();
    type.Field("cardsToSelect", &PlayerCollection::cardsToSelect).Min(0);
    type.Field("_deckScrollRect", &PlayerCollection::_deckScrollRect).Required();
    type.Field("_deckLayoutGroup", &PlayerCollection::_deckLayoutGroup).Required();
    type.Field("_deckName", &PlayerCollection::_deckName).Required();
    type.Field("_cardsCounter", &PlayerCollection::_cardsCounter).Required();
    type.Field("_toggleGroup", &PlayerCollection::_toggleGroup).Required();
    type.Field("_shouldInitialize", &PlayerCollection::_shouldInitialize);
    type.Field("_shouldCheckClick", &PlayerCollection::_shouldCheckClick);
}

void PlayerCollection::OnCreate() {
    _currentCharacter = GlobalSelection::PlayerCharacter();
    SetupToggles();
    // The deck cells have to exist before a deck loads, since `OnToggleEnabled` cuts or pads the
    // card list to their number.
    BuildDeckGrid();
    DataManager::EnsureData<UserDeckBuildData>().Then(this, [this](std::shared_ptr<UserDeckBuildData> data) {
        _deckBuildData = std::move(data);
        _deckDataInitialized = true;
        InitializeCollectionMenu();
    });
}

void PlayerCollection::OnEnable() {
    Listen(_collectionScrollRect->onValueChanged, [this] { RefreshCollection(false); });
    Listen(_deckScrollRect->onValueChanged, [this] { RefreshDeck(false); });
    // Until the collection is built, the first load is left to `InitializeCollectionMenu`. Later
    // openings reload only if the chosen character has changed.
    if (!_shouldInitialize && _currentCharacter != GlobalSelection::PlayerCharacter()) {
        _currentCharacter = GlobalSelection::PlayerCharacter();
        TriggerInitialDeckLoad();
    }
}

void PlayerCollection::OnDisable() {
    // Otherwise a press begun before the screen closed could count as a hold on reopening, its
    // `_clickTime` long past.
    _cardClicked = nullptr;
}

void PlayerCollection::OnDestroy() {
    for (const auto& toggle : _deckToggles) {
        if (toggle) toggle->onValueChanged.RemoveAll();
    }
}

void PlayerCollection::SetupToggles() {
    _deckToggles = _toggleGroup->Owner().GetAllInChildren<engine::Toggle>(Include::Inactive);
    for (int index = 0; index < std::ssize(_deckToggles); ++index) {
        // The toggle's place in the list doubles as the deck slot. Switching off is ignored, as is
        // the toggle that is already current.
        _deckToggles[index]->onValueChanged.Add(this, [this, index](bool isOn) {
            if (!isOn || index == _currentToggleIndex) return;
            _currentToggleIndex = index;
            OnToggleEnabled(index);
        });
    }
}

void PlayerCollection::BuildDeckGrid() {
    for (int i = 0; i < cardsToSelect; ++i) {
        SetDeckCardState(*_deckCards.emplace_back(CreateCell(*_deckLayoutGroup, true)), nullptr);
    }
    engine::Layout::Rebuild(Owner());
    RefreshDeck(true);
    _deckName->SetText("");
    UpdateCounter();
}

void PlayerCollection::InitializeCollectionMenu() {
    // The data must have arrived, and a second call must not append the collection cells again.
    if (!_shouldInitialize || !_deckDataInitialized) return;
    _shouldInitialize = false;
    BuildCollectionGrid();
    TriggerInitialDeckLoad();
}

void PlayerCollection::BuildCollectionGrid() {
    UserDeckBuildData& data = *_deckBuildData;
    _noCardsTextContainer->SetActive(data.unlockedCards.empty());
    if (data.unlockedCards.empty()) return;

    std::ranges::stable_sort(data.unlockedCards, InCollectionOrder);
    for (const CardPtr& card : data.unlockedCards) {
        CollectionMenuCard& cell = *_unlockedCards.emplace_back(CreateCell(*_collectionLayoutGroup, false));
        cell.card = card;
        cell.canClick = true;
        cell.cardDisplay->DisplayCard(card);
        if (cell.highlight) cell.highlight->SetActive(std::ranges::count(data.newUnlocks, card->baseID()) > 0);
    }
    engine::Layout::Rebuild(Owner());
    RefreshCollection(true);

    // The highlights above were set from `newUnlocks`, so it can be emptied now. Saving that keeps
    // the same cards from being marked as new next time.
    if (data.newUnlocks.empty()) return;
    data.newUnlocks.clear();
    DataManager::Save(_deckBuildData);
}

PlayerCollection::CollectionMenuCard& PlayerCollection::CreateCell(const engine::GridLayout& grid,
                                                                   bool isInDeck) const {
    Object& object = engine::Instantiate(collectionCardPrefab, &grid.Owner());
    auto& cell = object.Add<CollectionMenuCard>();
    cell.isInDeck = isInDeck;
    cell.cardDisplay = object.GetInChildren<CardDisplay>(Include::Inactive);
    cell.animator = object.GetInChildren<engine::Animator>(Include::Inactive);
    cell.cardCollider = object.GetInChildren<engine::BoxCollider2D>(Include::Inactive);
    cell.animator->SetBool(ANIMATOR_ENABLED, true);

    // One prefab serves both grids, so both extras are hidden and the cell keeps just the one its
    // grid uses. The other reference stays null, hence the tests before use.
    Object* placeholder = object.Find(CARD_PLACEHOLDER);
    Object* highlight = object.Find(CARD_NEW_HIGHLIGHT);
    if (placeholder) placeholder->SetActive(false);
    if (highlight) highlight->SetActive(false);
    if (isInDeck) {
        cell.placeholder = placeholder;
    } else {
        cell.highlight = highlight;
    }
    return cell;
}

void PlayerCollection::TriggerInitialDeckLoad() {
    // A first toggle that is on already would report no change.
    if (_deckToggles.empty() || _deckToggles.front()->IsOn()) {
        _currentToggleIndex = 0;
        OnToggleEnabled(0);
    } else {
        _deckToggles.front()->SetIsOn(true);
    }
    for (const auto& toggle : _deckToggles) toggle->interactable = true;
    _toggleGroup->allowSwitchOff = false;
}

void PlayerCollection::OnToggleEnabled(int index) {
    if (!_deckDataInitialized) return;
    const auto deck = _deckBuildData->DeckAt(ActorKey().empty() ? kNobody : ActorKey(), index);
    _deckName->SetText(deck ? deck->deckName.value_or("") : DefaultDeckName(index));

    CardList cards = deck ? deck->cards : CardList();
    // The character's own card goes last, then the list is cut or padded to the grid. With 12
    // cells, a saved deck of 12 grows to 13 and loses the appended card again; with no saved deck,
    // one card and 11 nulls remain, and the counter reads 1/12.
    if (_currentCharacter && _currentCharacter->actorCard) cards.push_back(_currentCharacter->actorCard);
    _cardsSelected = std::min(Count(cards), cardsToSelect);
    cards.resize(_deckCards.size());
    for (std::size_t i = 0; i < cards.size(); ++i) SetDeckCardState(*_deckCards[i], cards[i]);
    ReorderDeck();

    for (const auto& cell : _unlockedCards) SetCollectionCardSelection(*cell, ContainsKind(cards, cell->card));
    UpdateCounter();
}

std::string PlayerCollection::ActorKey() const {
    return _currentCharacter ? _currentCharacter->actorKey : "";
}

std::string PlayerCollection::DefaultDeckName(int index) const {
    const bool hasName = _currentCharacter && !_currentCharacter->actorName.empty();
    return fmt::format("{} - Deck {}", hasName ? _currentCharacter->actorName : kNobody, index + 1);
}

void PlayerCollection::SetDeckCardState(CollectionMenuCard& deckCard, const CardPtr& card) {
    deckCard.cardDisplay->DisplayCard(card);
    deckCard.card = card;
    deckCard.canClick = card != nullptr;
    if (deckCard.placeholder) deckCard.placeholder->SetActive(!card);
}

void PlayerCollection::SetCollectionCardSelection(CollectionMenuCard& card, bool selected) const {
    card.animator->SetBool(ANIMATOR_ENABLED, !selected);
    card.canClick = !selected;
    if (selected && card.highlight) card.highlight->SetActive(false);
}

void PlayerCollection::ReorderDeck() {
    // This sorts references, so a `CollectionMenuCard&` held by a caller stays valid. Emptied
    // cells sink to the end, which makes the first `_cardsSelected` cells the filled ones again.
    // The sibling order follows, because `OnCardScroll` works out rows from list positions.
    std::ranges::stable_sort(_deckCards, InDeckOrder, &CollectionMenuCard::card);
    for (int i = 0; i < std::ssize(_deckCards); ++i) _deckCards[i]->Owner().SetSiblingIndex(i);
    RefreshDeck(true);
}

void PlayerCollection::UpdateCounter() const {
    _cardsCounter->SetText(fmt::format("{}/{}", _cardsSelected, _deckCards.size()));
}

// A deck that is not full is not stored, so taking a card out leaves the saved deck as it was
// until the gap is filled. The new deck object replaces whatever the slot held.
void PlayerCollection::SaveDeck() const {
    std::shared_ptr<UserDeckBuildData> data;
    if (_cardsSelected < cardsToSelect || ActorKey().empty() || !DataManager::TryGetData(data)) return;

    const auto deck = std::make_shared<DeckScriptable>();
    deck->deckName = DefaultDeckName(_currentToggleIndex);
    for (int i = 0; i < _cardsSelected; ++i) deck->cards.push_back(_deckCards[i]->card);
    data->customCharacterDecks[ActorKey()][_currentToggleIndex] = deck;
    DataManager::Save(data);
}

void PlayerCollection::OnFrame() {
    if (!_deckDataInitialized || !_shouldCheckClick) return;
    // A press on the clipped part of a cell outlasts its release, and must not swallow the next one.
    if (Utils::GetClickStarted()) {
        BeginPress();
    } else if (_cardClicked) {
        FollowPress();
    }
}

void PlayerCollection::BeginPress() {
    _clickPosition = Utils::GetInputPosition();
    _clickTime = engine::Time::Now() + holdDelay;
    const engine::BoxCollider2D* hit = engine::BoxCollider2D::PointCast(_clickPosition);
    _cardClicked = hit ? hit->Owner().GetInParents<CollectionMenuCard>() : nullptr;
}

void PlayerCollection::FollowPress() {
    // The distance is taken from where the press began. Once it is exceeded the press is dropped,
    // and moving back does not revive it.
    if (glm::distance(Utils::GetInputPosition(), _clickPosition) > maxClickDistance) {
        _cardClicked = nullptr;
        return;
    }
    const engine::ScrollRect& list = _cardClicked->isInDeck ? *_deckScrollRect : *_collectionScrollRect;
    // This tests the starting point, not the current one: a cell's clipped part can still be hit
    // outside the viewport, and such a press must neither move nor zoom the card.
    if (!list.Viewport().WorldRect().Contains(_clickPosition)) return;

    // Time is tested before release, so letting go in the frame in which the delay runs out still
    // counts as a hold. Clearing the cell first makes one hold move one card, however long it
    // lasts.
    if (engine::Time::Now() >= _clickTime) {
        OnCardMove(*std::exchange(_cardClicked, nullptr));
    } else if (Utils::GetClickEnded()) {
        _cardClicked = nullptr;
        OnCardZoom();
    }
}

void PlayerCollection::OnCardZoom() {
    engine::Log::Info("CARD ZOOM");
}

void PlayerCollection::OnCardMove(CollectionMenuCard& cell) {
    if (!cell.canClick) return;
    if (cell.isInDeck) {
        RemoveFromDeck(cell);
    } else {
        AddToDeck(cell);
    }
    UpdateCounter();
}

void PlayerCollection::RemoveFromDeck(CollectionMenuCard& deckCard) {
    if (_currentCharacter && IsSameKind(deckCard.card, _currentCharacter->actorCard)) return;

    // The search wants a locked cell, as another cell of the same kind may be free already. It has
    // to run before the deck cell is emptied, because it reads `deckCard.card`.
    const auto source = std::ranges::find_if(
        _unlockedCards, [&](const auto& cell) { return !cell->canClick && IsSameKind(cell->card, deckCard.card); });
    if (source != _unlockedCards.end()) SetCollectionCardSelection(**source, false);
    SetDeckCardState(deckCard, nullptr);
    --_cardsSelected;
    ReorderDeck();
}

void PlayerCollection::AddToDeck(CollectionMenuCard& cell) {
    if (_cardsSelected >= cardsToSelect) return;
    SetCollectionCardSelection(cell, true);
    // Filled cells come first, so `_cardsSelected` is the index of the first empty one: with 5
    // cards, the new one goes into `_deckCards[5]` and the count becomes 6. Reordering before
    // saving stores the cards in deck order.
    SetDeckCardState(*_deckCards[_cardsSelected++], cell.card);
    ReorderDeck();
    SaveDeck();
}

void PlayerCollection::RefreshCollection(bool calculateAll) {
    OnCardScroll(*_collectionScrollRect, *_collectionLayoutGroup, _unlockedCards, calculateAll, _lastCollectionScroll);
}

void PlayerCollection::RefreshDeck(bool calculateAll) {
    OnCardScroll(*_deckScrollRect, *_deckLayoutGroup, _deckCards, calculateAll, _lastDeckScroll);
}

// Turns the scroll offset into a range of cells, counting rows that are partly in view. With 4
// columns, a row step of 100, a top of 250 and a viewport 300 high, the rows run from 2 up to, but
// without, 6, so `shown` is 8 to 24, cut to the number of cells.
void PlayerCollection::OnCardScroll(const engine::ScrollRect& scrollRect, const engine::GridLayout& grid,
                                    const Cells& cells, bool calculateAll, CellRange& lastScroll) {
    const Vec2 step = grid.cellSize + grid.spacing;
    const int columns = std::max(1, static_cast<int>(scrollRect.content->LocalRect().Size().x / step.x));
    const float top = scrollRect.content->AnchoredPosition().y;
    const float bottom = top + scrollRect.Viewport().LocalRect().Size().y;

    const int count = static_cast<int>(cells.size());
    // Clamping covers a list pulled past its end: a top of -50 with a row step of 100 gives row
    // -1, which becomes cell 0.
    const auto startOf = [&](float row) { return std::clamp(static_cast<int>(row) * columns, 0, count); };
    const CellRange shown{startOf(std::floor(top / step.y)), startOf(std::ceil(bottom / step.y))};

    const auto update = [&](int from, int to) {
        for (int i = std::min(from, to); i < std::max(from, to); ++i) {
            cells[i]->cardDisplay->Owner().SetActive(cells[i]->card && i >= shown.first && i < shown.end);
        }
    };
    if (calculateAll) {
        update(0, count);
    } else {
        // Walking from each old edge to its new one covers what changed: from 4..20 to 8..24,
        // cells 4 to 7 go off and 20 to 23 come on. After a jump the walks overlap, which does no
        // harm, as `update` tests each cell against `shown`.
        update(lastScroll.first, shown.first);
        update(lastScroll.end, shown.end);
    }
    lastScroll = shown;
}
