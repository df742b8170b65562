#pragma once

#include <map>
#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"

namespace engine {
class Button;
class Label;
class Material;
class Template;
}  // namespace engine

class DeckScriptable;
class LeagueInfo;
class LeagueInfoList;
class LeagueSelectionPanel;
class PlayableCharacter;
class UserDeckBuildData;
class UserProfileData;

// Not called by the game; kept on purpose.
/// The league screen: a card for each league, and pickers for a character with saved decks and for one of those decks.
/// It needs a `CharacterSelector` in its scene.
///
/// It knows characters by `actorKey`, as `PlayerCollection` stores them. An entry that the deck builder has stored
/// under a character's ID takes up a position of the picker and selects nobody.
class LeagueSelectionManager final : public engine::Behaviour {
public:
    static void Describe(engine::Type<LeagueSelectionManager>& type);

    void SetupLeagues(const std::shared_ptr<UserProfileData>& profile);
    void SetupDeckSelection(const std::shared_ptr<UserDeckBuildData>& deckData);
    void SetSelectedCharacter(std::shared_ptr<PlayableCharacter> character, const UserDeckBuildData& data);
    void SetSelectedDeck(const std::shared_ptr<DeckScriptable>& deck);

    void PreviousCharacter() { StepCharacter(-1); }
    void NextCharacter() { StepCharacter(1); }
    void PrevioustDeck() { StepDeck(-1); }
    void NextDeck() { StepDeck(1); }

    /// Enters the league once its fee is paid. One visit pays one fee.
    engine::Task<> PurchaseLeagueFee(std::shared_ptr<LeagueInfo> league);
    void EnterLeague();

    void DisableEnterControls(const LeagueSelectionPanel& card) const;
    void EnableEnterControls(const LeagueSelectionPanel& card) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Hands the record to `setup`, or logs that it cannot be had.
    template <class Record>
    engine::Task<> Request(void (LeagueSelectionManager::*setup)(const std::shared_ptr<Record>&));

    void AddCard(const std::shared_ptr<LeagueInfo>& league, UserProfileData& profile);
    void ShowPickers(bool show) const;
    void StepCharacter(int step);
    void StepDeck(int step);
    void SelectCharacterAt(int position, const UserDeckBuildData& data);
    void UpdateDeckArrows(int deckCount) const;

    std::shared_ptr<LeagueInfoList> _leagues;
    std::shared_ptr<engine::Template> _leaguePanelPrefab;
    engine::Ref<engine::Object> _leaguesRect;
    std::shared_ptr<engine::Material> _grayscale;
    std::shared_ptr<DeckScriptable> fallbackDeck;
    engine::Ref<engine::Label> _characters;
    engine::Ref<engine::Button> _previousCharBtn;
    engine::Ref<engine::Button> _nextCharBtn;
    engine::Ref<engine::Label> _playerDecks;
    engine::Ref<engine::Button> _previousDeckBtn;
    engine::Ref<engine::Button> _nextDeckBtn;

    std::map<std::shared_ptr<LeagueInfo>, engine::Ref<LeagueSelectionPanel>> _leaguesDictionary;
    int _selectedCharIndex = -1;
    int _selectedDeckIndex = -1;
    engine::Subscriptions _enterClicks;
    engine::Subscriptions _arrowClicks;
    /// A fee is being paid, or has been and the match is loading.
    bool _isEntering = false;
};
