#pragma once

#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"
#include "game/UI/ToggleList.h"

namespace engine {
class AudioClip;
class Button;
class Image;
class Label;
class Sprite;
class Template;
class ToggleGroup;
}  // namespace engine
class PlayableCharacter;
class PlayableCharacterList;
class UserProfileData;

/// The character screen: picking an owned character, and looking at and buying a locked one.
class CharacterSelectionController final : public engine::Behaviour {
public:
    using Character = std::shared_ptr<PlayableCharacter>;

    static void Describe(engine::Type<CharacterSelectionController>& type);

    /// Builds a toggle for each character once the profile is there, and switches the player's on.
    engine::Routine InstantiateButtons();
    void CharacterSelectionAudio(bool isUnlocked) const;
    /// Shows the character. An unlocked one also becomes the player's, with its deck.
    void SelectCharacter(const Character& character, bool isUnlocked);
    /// Hands over that character's deck in the selected slot.
    engine::Task<> ChangeCharacterDeck(std::string characterId);
    /// Stores the player's character, and shows it in place of any locked one.
    engine::Task<> SaveChoice();

    void ChangeBuyBtn(const Character& character, bool isUnlocked);
    /// Buys and selects the character. Nothing happens unless the wallet pays.
    engine::Task<> UnlockCharacter(Character character);

    // Not called by the game; kept on purpose.
    /// The first toggle that is on, if any is.
    engine::Toggle* GetActiveDeckToggle() const;
    void SetAllTogglesOffStateExceptCurrent() const { _charactersToggles.AnimateChoice(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    void AddButton(const Character& character);
    void ShowCharacter(const Character& character, bool isUnlocked);
    bool IsUnlocked(const PlayableCharacter& character) const;
    void UpdateCanBuy();
    void AllowLeaving(bool isAllowed);
    void OnBought(const Character& character);

    std::shared_ptr<engine::AudioClip> _characterSelectionAudio;
    /// For looking at a locked character.
    std::shared_ptr<engine::AudioClip> _unlockCharacterAudio;
    /// Not played.
    std::shared_ptr<engine::AudioClip> _lockedCharacterAudio;
    std::shared_ptr<engine::AudioClip> _unlockingCelebrationCharacterAudio;
    engine::Ref<engine::Object> _characterBtnListParent;
    std::shared_ptr<engine::Template> _characterBtnPrefab;
    std::shared_ptr<PlayableCharacterList> _playableCharacters;
    engine::Ref<engine::ToggleGroup> _toggleGroup;
    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::Button> _collectionButton;
    engine::Ref<engine::Button> _buyCharacterBtn;
    engine::Ref<engine::Label> _buyCharacterPriceTxt;
    engine::Ref<engine::Image> _buyCharacterCurrencyImg;
    std::shared_ptr<engine::Sprite> _coinImg;
    std::shared_ptr<engine::Sprite> _gemImg;

    ToggleList _charactersToggles;
    std::shared_ptr<UserProfileData> _profile;
    /// The character whose price the buy button shows.
    Character _offered;
    bool _canBuy = false;
    engine::RoutineHandle _building;
};
