/*
 * Lets the player fill deck slots by moving card views between a collection list and a deck list.
 * After the data is loaded, SetUp makes the views and ShowSelectedSlot loads the first deck to
 * show; from then on the toggles save one slot and load the next. A view is moved, not copied, so
 * the container it sits in decides whether its card is in the deck, and _deckCards is read back
 * from that container. _isSlotLoaded holds off saving until a slot has been loaded.
 */
#include "game/UI/Decks/DeckBuilding.h"

#include <algorithm>

#include "core/Async/AsyncUtils.h"
#include "core/Audio/AudioController.h"
#include "core/DataManagement/DataManager.h"
#include "core/Events/GameEvents.h"
#include "core/Localize/TextLocalization.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/Input.h"
#include "engine/scene/Template.h"
#include "engine/store/Settings.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventTrigger.h"
#include "game/SaveData/UserDeckBuildData.h"
#include "game/SaveData/UserProfileData.h"
#include "game/UI/Decks/DeckTitle.h"
#include "game/UI/Decks/ToggleIcon.h"
#include "kestrin/UIState/UIStateController.h"
#include "match/Cards/CardKind.h"
#include "match/Cards/CardsDatabase.h"
#include "match/Cards/DecksConfigScriptable.h"
#include "match/Characters/GlobalSelection.h"
#include "match/Characters/PlayableCharacter.h"
#include "match/UI/Cards/CardDisplay.h"
#include "match/UI/Cards/PropogateDrag.h"

using engine::Log;
using engine::Routine;
using engine::Settings;
using Kestrin::UIStateController;

namespace {

// Making the views is spread over several frames, so that a large collection does not hold up a
// single one.
constexpr std::size_t kViewsPerFrame = 5;

bool IsCheaper(const CardPtr& a, const CardPtr& b) {
    return a->energyCost() < b->energyCost();
}

CardPtr OwnCard() {
    const auto& character = GlobalSelection::PlayerCharacter();
    return character ? character->actorCard : nullptr;
}

}  // namespace

void DeckBuilding::Describe(engine::Type<DeckBuilding>& type) {
    type.Field("_dragDistanceThreshold", &DeckBuilding::_dragDistanceThreshold).Min(0);
    type.Field("_unlockedSlots", &DeckBuilding::_unlockedSlots).Min(0);
    type.Field("deckKey", &DeckBuilding::deckKey);
    type.Field("_pressDuration", &DeckBuilding::_pressDuration).Min(0);
    type.Field("_delayToStartFillBorder", &DeckBuilding::_delayToStartFillBorder).Min(0);
    type.Field("_minBorderSize", &DeckBuilding::_minBorderSize);
    type.Field("decksConfig", &DeckBuilding::decksConfig).Required();
    type.Field("_cardClickedAudio", &DeckBuilding::_cardClickedAudio);
    type.Field("_backButton", &DeckBuilding::_backButton).Required();
    type.Field("_charactersButton", &DeckBuilding::_charactersButton).Required();
    type.Field("_clearDeck", &DeckBuilding::_clearDeck).Required();
    type.Field("_cardDetailsState", &DeckBuilding::_cardDetailsState).Required();
    type.Field("_cardDetailsDisplay", &DeckBuilding::_cardDetailsDisplay).Required();
    type.Field("_sendToCollection", &DeckBuilding::_sendToCollection).Required();
    type.Field("_sendToDeck", &DeckBuilding::_sendToDeck).Required();
    type.Field("collectionCardPrefab", &DeckBuilding::collectionCardPrefab).Required();
    type.Field("_collectionContainer", &DeckBuilding::_collectionContainer).Required();
    type.Field("_collectionScroll", &DeckBuilding::_collectionScroll).Required();
    type.Field("_deckContainer", &DeckBuilding::_deckContainer).Required();
    type.Field("_deckScroll", &DeckBuilding::_deckScroll).Required();
    type.Field("_decksToggleGroup", &DeckBuilding::_decksToggleGroup).Required();
    type.Field("_deckName", &DeckBuilding::_deckName).Required();
    type.Field("_deckCounter", &DeckBuilding::_deckCounter).Required();
}

void DeckBuilding::OnEnable() {
    GameEvents::OpenDeckBuilder.Raise();
    _deckToggles = ToggleList(*_decksToggleGroup);
    _deckScriptable = std::make_shared<DeckScriptable>();
    _collectionScroll->SetVerticalNormalizedPosition(1);
    _deckScroll->SetVerticalNormalizedPosition(1);

    Listen(_clearDeck->onClick, &DeckBuilding::ClearDeck);
    Listen(_backButton->onClick, [this] {
        SaveDeck();
        GameEvents::BackToMenu.Raise();
    });
    Listen(_charactersButton->onClick, &DeckBuilding::SaveDeck);
    // These listeners are attached before any slot is loaded; until then OnToggleValueChanged
    // returns at once.
    for (const auto& toggle : _deckToggles) Listen(toggle->onValueChanged, &DeckBuilding::OnToggleValueChanged);
    Listen(Localize::TextLocalization::OnLocalize, &DeckBuilding::UpdateDeckName);

    DataManager::EnsureData<UserProfileData>().Then(this, [this](std::shared_ptr<UserProfileData> profile) {
        _profileData = std::move(profile);
        _currentCharacterID = _profileData->selectedCharacterID;
        ReadLastDeckIndex();
    });
    _setUp = Run(SetUp());
}

void DeckBuilding::OnDisable() {
    _setUp.Stop();
    _press.Stop();
    // Cleared before the views go, so that a late toggle event or loss of focus cannot store the
    // emptied _deckCards as the player's deck.
    _isSlotLoaded = false;
    CloseCardDetails();

    _deckCards.clear();
    for (const View& view : std::exchange(_unlockedCardsDisplay, {})) {
        if (view) view->Owner().Destroy();
    }
}

// A phone may end a game in the background without notice.
void DeckBuilding::OnFocus(bool hasFocus) {
    if (!hasFocus) SaveDeck();
}

void DeckBuilding::OnQuit() {
    SaveDeck();
    Settings::SetInt(kLastDeckIndexKey, _selectedDeckIndex);
    Settings::Flush();
}

void DeckBuilding::ReadLastDeckIndex() {
    if (!Settings::HasKey(kLastDeckIndexKey)) return;
    _selectedDeckIndex = Settings::GetInt(kLastDeckIndexKey);
    // The key is removed once read, so a stored index serves a single opening of the screen.
    Settings::DeleteKey(kLastDeckIndexKey);
}

Routine DeckBuilding::SetUp() {
    const auto load = AsyncUtils::ToDataCoroutine(DataManager::EnsureData<UserDeckBuildData>(), *this);
    co_await load.coroutine;
    // Without both records the slot stays unloaded, and SaveDeck then writes nothing.
    if (!load.finished() || !_profileData) co_return;
    _buildData = load.result();
    // This sorts the stored list itself. Cards of equal cost keep their order, and ReorderCards
    // later relies on the views having been made in this one.
    std::stable_sort(_buildData->unlockedCards.begin(), _buildData->unlockedCards.end(), IsCheaper);

    // A copy, because the loop pauses between frames and the list in the record could change in
    // the meantime.
    const CardList cards = _buildData->unlockedCards;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (BelongsToAnotherCharacter(cards[i])) continue;
        AddView(cards[i]);
        // Pauses come after indices 0, 5, 10 and so on. The index also counts cards that were
        // skipped above, and a skipped card does not reach this line.
        if (i % kViewsPerFrame == 0) co_await engine::NextFrame();
    }
    ShowSelectedSlot();
}

void DeckBuilding::AddView(const CardPtr& card) {
    const View view = engine::Instantiate<CardDisplay>(collectionCardPrefab, _collectionContainer.Get());
    _unlockedCardsDisplay.push_back(view);
    view->Owner().SetName(CardsDatabase::cardsByGUID().at(card->baseID())->Name());
    view->DisplayCard(card);
    RegisterEventTrigger(view);
}

void DeckBuilding::RegisterEventTrigger(const View& view) {
    auto& trigger = view->Owner().Require<engine::EventTrigger>();
    // Both handlers keep their own copy of the view handle, as the parameter is only a reference.
    trigger.onPointerDown.Add(this, [this, view] { OnCardPointerDown(view); });
    trigger.onPointerUp.Add(this, [this, view] { OnCardPointerUp(view); });
}

void DeckBuilding::ShowSelectedSlot() {
    int slot = GlobalSelection::PlayerDeckIndex;
    if (!_deckToggles.Has(slot)) {
        Log::Warning("[DeckBuilding] There is no deck slot {}: showing the first", slot);
        slot = 0;
    }
    // The slot is not marked as loaded yet, so toggle events caused by this choice are ignored and
    // the deck is loaded once, by the call below.
    _deckToggles.Choose(slot);
    _deckToggles.AnimateChoice();
    LoadDeck();
    UpdateAllDeckIcons();
    ReorderCards();
}

// The toggle that goes off has to report before the one that goes on. _selectedDeckIndex still
// names the old slot at that point, so SaveDeck stores the edits there; LoadDeck then moves the
// index on. The other way round, the old slot's edits would be lost.
void DeckBuilding::OnToggleValueChanged(bool isOn) {
    if (!_isSlotLoaded) return;
    if (isOn) {
        _deckToggles.AnimateChoice();
        LoadDeck();
    } else {
        SaveDeck();
    }
}

void DeckBuilding::LoadDeck() {
    _selectedDeckIndex = _deckToggles.FirstOn();
    UpdateDeckName();
    // Views of the previous slot go back to the collection first, since the same views make up the
    // next deck.
    ClearDeck();
    _deckScriptable->cards.clear();

    if (const auto stored = _buildData->DeckAt(_currentCharacterID, _selectedDeckIndex)) {
        for (const CardPtr& card : stored->cards) {
            const View view = FindView(card);
            // A stored card without a view, such as one that is not unlocked, is left out.
            if (!view) continue;
            SendToDeck(*view);
            _deckScriptable->cards.push_back(view->CurrentCard());
        }
    }
    // The character's own card belongs in each of its decks, so it is added if the stored deck
    // lacks it. SendToDeck still refuses it when the deck is full.
    if (const View own = FindView(OwnCard()); own && !own->IsInDeck()) SendToDeck(*own);
    _isSlotLoaded = true;

    // The selection is updated before the event, so that listeners read the new slot.
    GlobalSelection::PlayerDeckIndex = _selectedDeckIndex;
    GlobalSelection::PlayerDeck = _deckScriptable;
    GameEvents::ChangedDeck.Raise();
}

void DeckBuilding::SaveDeck() {
    if (!_isSlotLoaded) return;
    if (_selectedDeckIndex == ToggleList::kNone) {
        Log::Error("DeckIndex returned -1");
        return;
    }

    // A new deck object replaces the stored one, filled in the order in which the views lie in the
    // deck container.
    const auto deck = std::make_shared<DeckScriptable>();
    for (const View& view : _deckCards) deck->cards.push_back(view->CurrentCard());
    _buildData->customCharacterDecks[_currentCharacterID][_selectedDeckIndex] = deck;
    GlobalSelection::PlayerDeck = deck;
    GlobalSelection::PlayerDeckIndex = _selectedDeckIndex;
    DataManager::Save(_buildData);

    // The exchange writes the new index and returns the old one. Going from slot 1 to slot 2
    // returns 1, which differs from 2, so the profile is saved; saving slot 2 again returns 2 and
    // skips that write.
    if (std::exchange(_profileData->selectedDeckIndex, _selectedDeckIndex) != _selectedDeckIndex) {
        DataManager::Save(_profileData);
    }
}

void DeckBuilding::ClearDeck() {
    UpdateDeckCounter();
    // The loop runs over all the views rather than _deckCards, because each move assigns
    // _deckCards anew and would upset a loop over it. The character's own card stays where it is,
    // as SendToCollection refuses it.
    for (const View& view : _unlockedCardsDisplay) SendToCollection(*view);
}

void DeckBuilding::SendToDeck(CardDisplay& view) {
    // Done before the limit is checked, so that a refused card loses its border too. With a limit
    // of 12, a deck of 12 takes no more and the view stays in the collection.
    ResetBorder(view);
    if (std::ssize(_deckCards) >= decksConfig->maxDeckCount) return;
    MoveView(view, true);
}

void DeckBuilding::SendToCollection(CardDisplay& view) {
    ResetBorder(view);
    if (IsSameKind(view.CurrentCard(), OwnCard())) return;
    MoveView(view, false);
    ReorderCards();
}

void DeckBuilding::MoveView(CardDisplay& view, bool toDeck) {
    // The drag is pointed at the scroll area of the new list, so that dragging on the card scrolls
    // the list it now lies in.
    view.Owner().Require<PropogateDrag>().UpdateScrollRect(toDeck ? _deckScroll : _collectionScroll);
    view.Owner().SetParent((toDeck ? _deckContainer : _collectionContainer).Get());
    view.SetIsInDeck(toDeck);
    // Read again after the change of parent and before the counter, which shows the size of this
    // list.
    _deckCards = _deckContainer->GetAllInChildren<CardDisplay>();
    UpdateDeckCounter();
}

void DeckBuilding::ReorderCards() {
    // The views were made in the order of their cost.
    for (int i = 0; i < std::ssize(_unlockedCardsDisplay); ++i) {
        _unlockedCardsDisplay[static_cast<std::size_t>(i)]->Owner().SetSiblingIndex(i);
    }
    // This has to follow the loop, which would otherwise move the own card back to its place by
    // cost.
    if (const View own = FindView(OwnCard())) own->Owner().SetSiblingIndex(0);
    // The order of the children has changed, and SaveDeck stores the cards in the order of this
    // list.
    _deckCards = _deckContainer->GetAllInChildren<CardDisplay>();
}

// Special cards are tied to a character. Only the one of the current character gets a view.
bool DeckBuilding::BelongsToAnotherCharacter(const CardPtr& card) const {
    return ContainsKind(_charactersSpecialCards, card) && !IsSameKind(card, OwnCard());
}

// Compares by kind, not by pointer, because the cards in a stored deck may be other objects than
// those in the views. The result is null if no view matches.
DeckBuilding::View DeckBuilding::FindView(const CardPtr& kind) const {
    for (const View& view : _unlockedCardsDisplay) {
        if (IsSameKind(view->CurrentCard(), kind)) return view;
    }
    return nullptr;
}

bool DeckBuilding::IsComplete(std::size_t cardCount) const {
    // Compares an unsigned count with a signed limit without converting either, so a negative
    // limit never matches.
    return std::cmp_equal(cardCount, decksConfig->maxDeckCount);
}

void DeckBuilding::UpdateDeckCounter() {
    _deckCounter->SetText(Localize::TextLocalization::Format("{0}/{1}", _deckCards.size(), decksConfig->maxDeckCount));
    // Only the slot that is on is shown in the deck list, so only its icon follows the live count.
    // With no toggle on, there is no icon to update.
    if (const int slot = _deckToggles.FirstOn(); slot != ToggleList::kNone) {
        _deckToggles[slot].Owner().Require<ToggleIcon>().UpdateDeckIcon(IsComplete(_deckCards.size()), true);
    }
}

void DeckBuilding::UpdateAllDeckIcons() {
    for (int slot = 0; slot < _deckToggles.Count(); ++slot) {
        const auto stored = _buildData->DeckAt(_currentCharacterID, slot);
        // With _unlockedSlots at 3, slots 0 to 2 are open and slot 3 onwards cannot be tapped. A
        // slot with no stored deck counts as incomplete.
        const bool isUnlocked = slot < _unlockedSlots;
        engine::Toggle& toggle = _deckToggles[slot];
        if (!isUnlocked) toggle.interactable = false;
        toggle.Owner().Require<ToggleIcon>().UpdateDeckIcon(stored && IsComplete(stored->cards.size()), isUnlocked);
    }
}

void DeckBuilding::UpdateDeckName() {
    _deckName->SetText(DeckTitle(deckKey, _selectedDeckIndex));
}

void DeckBuilding::OnCardPointerDown(const View& view) {
    _isDragging = false;
    _canShowDetails = true;
    _startDragPosition = engine::Input::GetPointer().position;
    // Stopping the earlier press means that one routine at most is timing a hold.
    _press.Stop();
    _press = Run(Press(view));
}

// Times a hold frame by frame. With a delay of 0.2 and a press duration of 0.5, the border starts
// in the first frame at or past 0.2 and the card moves once 0.7 is reached. Travel beyond the
// threshold ends the routine as a drag. The view is taken by value because the routine runs on
// after the pointer event is over.
Routine DeckBuilding::Press(View view) {
    float timer = 0;
    while (timer < _pressDuration + _delayToStartFillBorder) {
        if (PointerTravel() > _dragDistanceThreshold) {
            _isDragging = true;
            co_return;
        }
        timer += engine::Time::Delta();
        // The border needs a pointer that has not moved at all, which is stricter than the drag
        // threshold. isClosing makes it start once per press, as this test is run again in each
        // frame.
        if (timer >= _delayToStartFillBorder && PointerTravel() == 0 && !isClosing) {
            isClosing = true;
            UpdateBorder(*view, _minBorderSize, _delayToStartFillBorder, false);
        }
        co_await engine::NextFrame();
    }
    view->IsInDeck() ? SendToCollection(*view) : SendToDeck(*view);
    // The hold has already moved the card, so letting go must not open its details as well.
    _canShowDetails = false;
}

void DeckBuilding::OnCardPointerUp(const View& view) {
    // Letting go early ends the timing, so the card does not move afterwards.
    _press.Stop();
    // A flick can end in the frame in which it first moves.
    const bool wasDrag = _isDragging || PointerTravel() > _dragDistanceThreshold;
    const bool wasTap = _canShowDetails && !wasDrag && !engine::Input::GetPointer().cancelled;
    if (wasTap && !UIStateController::Service->IsStateActive(_cardDetailsState)) ShowCardDetails(view);
    _isDragging = false;
    _canShowDetails = false;
    ResetBorder(*view);
}

float DeckBuilding::PointerTravel() const {
    return glm::distance(engine::Input::GetPointer().position, _startDragPosition);
}

void DeckBuilding::UpdateBorder(CardDisplay& view, float targetSize, float time, bool isReseting) {
    view.SetBorder(targetSize, time, isReseting);
}

void DeckBuilding::ResetBorder(CardDisplay& view) {
    isClosing = false;
    // CancelAll names no view, so it is not limited to this card. It comes before UpdateBorder so
    // that it cannot cancel the change that this call starts.
    engine::Tween::CancelAll();
    UpdateBorder(view, view.GetBorderSizeX(), _delayToStartFillBorder, true);
}

void DeckBuilding::ShowCardDetails(const View& view) {
    AudioController::Instance().Play(_cardClickedAudio, AudioController::SoundType::SoundEffect2D);
    _cardDetailsDisplay->DisplayCard(view->CurrentCard());

    const bool isInDeck = view->IsInDeck();
    _sendToCollection->Owner().SetActive(isInDeck);
    _sendToDeck->Owner().SetActive(!isInDeck);
    // Handlers from the card shown before are dropped, or one click would move that card too.
    _moveButtons.Clear();
    // Only the button that fits the card's present place gets a handler; the other one is hidden
    // above.
    _moveButtons.Add((isInDeck ? _sendToCollection : _sendToDeck)->onClick, this, [this, view, isInDeck] {
        isInDeck ? SendToCollection(*view) : SendToDeck(*view);
        CloseCardDetails();
    });
    UIStateController::Service->SetState(_cardDetailsState, true);
}

void DeckBuilding::CloseCardDetails() {
    _moveButtons.Clear();
    // Switching a state off takes its whole group along, so leave other popups alone.
    if (UIStateController::Service->IsStateActive(_cardDetailsState)) {
        UIStateController::Service->SetState(_cardDetailsState, false);
    }
}
