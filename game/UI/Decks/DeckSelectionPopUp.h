#pragma once

#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "game/UI/ToggleList.h"

namespace engine {
class AudioClip;
class Button;
class Image;
class Label;
class ToggleGroup;
}  // namespace engine
class DeckScriptable;

/// The popup in which the player picks which of the character's stored decks to play.
class DeckSelectionPopUp final : public engine::Behaviour {
public:
    static void Describe(engine::Type<DeckSelectionPopUp>& type);

    /// Shows the stored slots, and switches the selected one on if it is playable.
    engine::Routine LoadDecks();
    /// Makes `deck` the player's, in the slot whose toggle is on, and stores the choice.
    void SelectDeck(std::shared_ptr<DeckScriptable> deck);
    /// Notes the slot for the deck builder.
    void SetDeckSelectedIndex();
    void SetDeckNameText(int index);
    int GetActiveDeckToggleIndex() const { return _decksToggle.FirstOn(); }

private:
    void OnEnable() override;
    void OnDisable() override { _loading.Stop(); }

    /// Answers whether the deck can be played.
    bool ShowSlot(int slot, const std::shared_ptr<DeckScriptable>& deck);

    int _maxDeckAmount = 12;
    int _unlockedSlots = 2;
    std::string _localizationDeckKey = "general_Deck.Key";

    std::shared_ptr<engine::AudioClip> _onDeckSelectedAudio;
    engine::Ref<engine::ToggleGroup> _decksToggleGroup;
    engine::Ref<engine::Button> _deckEditBtn;
    engine::Ref<engine::Label> _deckNameTxt;
    engine::Ref<engine::Label> _bottonDeckCounter;
    engine::Ref<engine::Image> _characterImage;

    /// A toggle's position is its slot number.
    ToggleList _decksToggle;
    engine::RoutineHandle _loading;
};
