/*
 * Builds one card per league and lets the player step through characters and their decks before
 * entering. `OnEnable` starts two independent requests, for the profile and for the deck data, and
 * each sets up its part of the screen when its data arrives. Choices go straight to
 * `GlobalSelection`, from which `StepDeck` reads the character back. Entering a league takes its
 * fee first and loads the gameplay only if that succeeds.
 */
#include "game/_OLD_Scripts/Leagues/LeagueSelectionManager.h"

#include <algorithm>
#include <iterator>

#include "core/Currency/Currency.h"
#include "core/DataManagement/DataManager.h"
#include "engine/graphics/Material.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/drawing/Image.h"
#include "game/SaveData/UserDeckBuildData.h"
#include "game/SaveData/UserProfileData.h"
#include "game/Scenes/LoadingManager.h"
#include "game/_OLD_Scripts/Characters/CharacterSelector.h"
#include "game/_OLD_Scripts/Leagues/LeagueSelectionPanel.h"
#include "match/Characters/GlobalSelection.h"
#include "match/Characters/PlayableCharacter.h"
#include "match/Leagues/LeagueInfoList.h"

using engine::Log;
using engine::Task;

namespace {

/// In slot order.
std::vector<std::shared_ptr<DeckScriptable>> DecksOf(const PlayableCharacter& character,
                                                     const UserDeckBuildData& data) {
    // The result is indexed by position, not by slot: with decks in slots 0 and 2, `decks[1]` is
    // the one from slot 2. A character without an entry gives an empty list.
    std::vector<std::shared_ptr<DeckScriptable>> decks;
    const auto entry = data.customCharacterDecks.find(character.actorKey);
    if (entry == data.customCharacterDecks.end()) return decks;
    for (const auto& [slot, deck] : entry->second) decks.push_back(deck);
    return decks;
}

void SetEnterControls(const LeagueSelectionPanel& card, bool interactable,
                      const std::shared_ptr<engine::Material>& material) {
    card.EnterLeagueButton()->interactable = interactable;
    card.Logo()->material = material;
    card.EnterLeagueButton()->Owner().Require<engine::Image>().material = material;
    card.CoinImage()->material = material;
}

}  // namespace

void LeagueSelectionManager::Describe(engine::Type<LeagueSelectionManager>& type) {
    type.Field("_leagues", &LeagueSelectionManager::_leagues).Required();
    type.Field("_leaguePanelPrefab", &LeagueSelectionManager::_leaguePanelPrefab).Required();
    type.Field("_leaguesRect", &LeagueSelectionManager::_leaguesRect).Required();
    type.Field("_grayscale", &LeagueSelectionManager::_grayscale);
    type.Field("fallbackDeck", &LeagueSelectionManager::fallbackDeck);
    type.Field("_characters", &LeagueSelectionManager::_characters).Required();
    type.Field("_previousCharBtn", &LeagueSelectionManager::_previousCharBtn).Required();
    type.Field("_nextCharBtn", &LeagueSelectionManager::_nextCharBtn).Required();
    type.Field("_playerDecks", &LeagueSelectionManager::_playerDecks).Required();
    type.Field("_previousDeckBtn", &LeagueSelectionManager::_previousDeckBtn).Required();
    type.Field("_nextDeckBtn", &LeagueSelectionManager::_nextDeckBtn).Required();
}

// Fetches a record and passes it to `setup`. A failed fetch is logged and ends here, so the other
// request can still finish.
template <class Record>
Task<> LeagueSelectionManager::Request(void (LeagueSelectionManager::*setup)(const std::shared_ptr<Record>&)) {
    std::shared_ptr<Record> record;
    try {
        record = co_await DataManager::EnsureData<Record>();
    } catch (const std::exception&) {
        Log::Error("[LeagueSelectionManager/Start] Unable to initialize {}", DataManager::GetTypeKey<Record>());
        co_return;
    }
    // The screen may have closed during the wait. `OnDisable` has dropped the listeners by then,
    // and a setup now would add new ones.
    if (IsActiveAndEnabled()) (this->*setup)(record);
}

void LeagueSelectionManager::OnEnable() {
    ShowPickers(false);
    Request(&LeagueSelectionManager::SetupLeagues);
    Request(&LeagueSelectionManager::SetupDeckSelection);
}

void LeagueSelectionManager::OnDisable() {
    _enterClicks.Clear();
    _arrowClicks.Clear();
}

void LeagueSelectionManager::SetupLeagues(const std::shared_ptr<UserProfileData>& profile) {
    for (const auto& [league, card] : std::exchange(_leaguesDictionary, {})) {
        if (card) card->Owner().DestroyNow();
    }
    for (const auto& league : _leagues->Leagues()) AddCard(league, *profile);
}

void LeagueSelectionManager::AddCard(const std::shared_ptr<LeagueInfo>& league, UserProfileData& profile) {
    auto& card = engine::Instantiate<LeagueSelectionPanel>(_leaguePanelPrefab, _leaguesRect.Get());
    card.Owner().SetName(fmt::format("{}_{}", _leaguePanelPrefab->Name(), _leaguesRect->ChildCount()));

    bool isUnlocked = std::ranges::count(profile.unlockedLeagues, league->ID()) > 0;
    // Leagues are unlocked while their cards are built, as soon as the trophies reach the
    // threshold: 300 trophies open a league that needs 300.
    if (!isUnlocked && profile.trophies >= league->TrophiesToUnlock()) {
        if (!Currency::HasEnoughCurrency(CurrencyType::SC, league->EntryFee())) DisableEnterControls(card);
        profile.UnlockLeague(league->ID(), true);
        isUnlocked = true;
    }
    card.SetData(league, isUnlocked);

    _enterClicks.Add(card.EnterLeagueButton()->onClick, this, [this, league] { PurchaseLeagueFee(league); });
    _leaguesDictionary[league] = card;
}

void LeagueSelectionManager::DisableEnterControls(const LeagueSelectionPanel& card) const {
    SetEnterControls(card, false, _grayscale);
}

void LeagueSelectionManager::EnableEnterControls(const LeagueSelectionPanel& card) const {
    SetEnterControls(card, true, nullptr);
}

Task<> LeagueSelectionManager::PurchaseLeagueFee(std::shared_ptr<LeagueInfo> league) {
    Log::Info("{}", league->Name());
    if (_isEntering || !Currency::HasEnoughCurrency(CurrencyType::SC, league->EntryFee())) co_return;

    // Set before the wait, so a second click during the payment is turned away and the fee is not
    // taken twice. The flag then takes the payment's result: false lets the player try again, true
    // keeps further clicks out. An exception has to reset it too, or later clicks would be
    // refused.
    _isEntering = true;
    try {
        _isEntering = co_await Currency::SubtractCurrency(CurrencyType::SC, league->EntryFee());
    } catch (...) {
        _isEntering = false;
        throw;
    }
    if (!_isEntering) co_return;

    GlobalSelection::SelectedLeague = league;
    EnterLeague();
}

void LeagueSelectionManager::EnterLeague() {
    LoadingManager::Instance->LoadGameplay();
}

void LeagueSelectionManager::ShowPickers(bool show) const {
    for (const auto& label : {_characters, _playerDecks}) label->Owner().SetActive(show);
    for (const auto& arrow : {_previousCharBtn, _nextCharBtn, _previousDeckBtn, _nextDeckBtn}) {
        arrow->Owner().SetActive(show);
        // Arrows start out off even when shown. Selecting a character or a deck then switches on
        // those that have somewhere to go.
        arrow->interactable = false;
    }
}

void LeagueSelectionManager::SetupDeckSelection(const std::shared_ptr<UserDeckBuildData>& deckData) {
    ShowPickers(true);
    // Without this, a repeated setup would make one click step twice.
    _arrowClicks.Clear();
    _arrowClicks.Add(_previousCharBtn->onClick, this, &LeagueSelectionManager::PreviousCharacter);
    _arrowClicks.Add(_nextCharBtn->onClick, this, &LeagueSelectionManager::NextCharacter);
    _arrowClicks.Add(_previousDeckBtn->onClick, this, &LeagueSelectionManager::PrevioustDeck);
    _arrowClicks.Add(_nextDeckBtn->onClick, this, &LeagueSelectionManager::NextDeck);

    // With no custom decks there are no characters to step through, so the current one stays and
    // the character arrows remain off.
    if (deckData->customCharacterDecks.empty()) {
        SetSelectedCharacter(GlobalSelection::PlayerCharacter(), *deckData);
    } else {
        SelectCharacterAt(0, *deckData);
    }
}

void LeagueSelectionManager::StepCharacter(int step) {
    std::shared_ptr<UserDeckBuildData> data;
    if (!DataManager::TryGetData(data)) return;
    const auto count = std::ssize(data->customCharacterDecks);
    const int position = _selectedCharIndex + step;
    // Stepping stops at both ends and does not wrap: with 3 characters, a step of 1 from position
    // 2 gives 3 and is refused.
    if (count > 1 && position >= 0 && position < count) SelectCharacterAt(position, *data);
}

void LeagueSelectionManager::SelectCharacterAt(int position, const UserDeckBuildData& data) {
    _selectedCharIndex = position;
    _previousCharBtn->interactable = position > 0;
    _nextCharBtn->interactable = position + 1 < std::ssize(data.customCharacterDecks);

    // Positions follow the map's own order. `position` has to be below its size, since `std::next`
    // does not check.
    const std::string& key = std::next(data.customCharacterDecks.begin(), position)->first;
    const auto& characters = CharacterSelector::Instance->playableCharacters;
    const auto character = std::ranges::find(characters, key, &PlayableCharacter::actorKey);
    if (character != characters.end()) SetSelectedCharacter(*character, data);
}

void LeagueSelectionManager::SetSelectedCharacter(std::shared_ptr<PlayableCharacter> character,
                                                  const UserDeckBuildData& data) {
    if (!character) return;
    // The decks and the name are read before `character` is moved away, and the deck index is
    // reset before the arrows are worked out from it.
    const auto decks = DecksOf(*character, data);
    _characters->SetText(character->actorName);
    _selectedDeckIndex = 0;
    UpdateDeckArrows(static_cast<int>(decks.size()));
    GlobalSelection::SetPlayerCharacter(std::move(character));
    SetSelectedDeck(decks.empty() ? fallbackDeck : decks.front());
}

void LeagueSelectionManager::StepDeck(int step) {
    std::shared_ptr<UserDeckBuildData> data;
    if (!DataManager::TryGetData(data) || !GlobalSelection::PlayerCharacter()) return;
    // The decks are read afresh on each step, so the bounds fit what is stored now.
    const auto decks = DecksOf(*GlobalSelection::PlayerCharacter(), *data);
    const int position = _selectedDeckIndex + step;
    if (position < 0 || position >= std::ssize(decks)) return;

    _selectedDeckIndex = position;
    UpdateDeckArrows(static_cast<int>(decks.size()));
    SetSelectedDeck(decks[position]);
}

void LeagueSelectionManager::UpdateDeckArrows(int deckCount) const {
    // With 3 decks, position 0 allows only next, 1 allows both and 2 only previous. With one deck
    // or none, both stay off.
    _previousDeckBtn->interactable = _selectedDeckIndex > 0;
    _nextDeckBtn->interactable = _selectedDeckIndex + 1 < deckCount;
}

void LeagueSelectionManager::SetSelectedDeck(const std::shared_ptr<DeckScriptable>& deck) {
    GlobalSelection::PlayerDeck = deck;
    // `fallbackDeck` is not a required field, so `deck` may be null; the selection is then null
    // too and the label blank.
    _playerDecks->SetText(deck ? deck->deckName.value_or("") : "");
}
