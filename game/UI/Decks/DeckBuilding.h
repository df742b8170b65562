#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/UI/ToggleList.h"
#include "match/Cards/CardList.h"

namespace engine {
class AudioClip;
class Button;
class Label;
class ScrollRect;
class Template;
}  // namespace engine
namespace Kestrin {
class UIState;
}
class CardDisplay;
class DeckScriptable;
class DecksConfigScriptable;
class UserDeckBuildData;
class UserProfileData;

/// The deck builder. Each card that the player owns has one view, which lies either in the collection list or in the
/// deck list. The deck list is stored in its slot whenever that slot, the screen or the game is left.
class DeckBuilding final : public engine::Behaviour {
public:
    static constexpr const char* kLastDeckIndexKey = "LastDeckIndex";

    static void Describe(engine::Type<DeckBuilding>& type);

    const std::shared_ptr<DecksConfigScriptable>& DecksConfig() const { return decksConfig; }
    // Not called by the game; kept on purpose.
    /// The characters' own cards. Of these, only the selected character's is shown.
    const CardList& CharactersSpecialCardsList() const { return _charactersSpecialCards; }
    void SetCharactersSpecialCardsList(CardList cards) { _charactersSpecialCards = std::move(cards); }

    /// Shows the deck of the slot whose toggle is on, and makes it the player's.
    void LoadDeck();
    /// Stores the deck list in its slot. Does nothing until a slot has been loaded.
    void SaveDeck();
    void ClearDeck();
    /// A full deck refuses the card.
    void SendToDeck(CardDisplay& view);
    /// The character's own card refuses to go.
    void SendToCollection(CardDisplay& view);
    static void UpdateBorder(CardDisplay& view, float targetSize, float time, bool isReseting);

private:
    using View = engine::Ref<CardDisplay>;

    void OnEnable() override;
    void OnDisable() override;
    void OnFocus(bool hasFocus) override;
    void OnQuit() override;

    void ReadLastDeckIndex();
    engine::Routine SetUp();
    void AddView(const CardPtr& card);
    void RegisterEventTrigger(const View& view);
    void ShowSelectedSlot();
    void OnToggleValueChanged(bool isOn);

    bool BelongsToAnotherCharacter(const CardPtr& card) const;
    View FindView(const CardPtr& kind) const;
    void MoveView(CardDisplay& view, bool toDeck);
    void ReorderCards();

    bool IsComplete(std::size_t cardCount) const;
    void UpdateDeckCounter();
    void UpdateAllDeckIcons();
    void UpdateDeckName();

    void OnCardPointerDown(const View& view);
    void OnCardPointerUp(const View& view);
    engine::Routine Press(View view);
    float PointerTravel() const;
    void ResetBorder(CardDisplay& view);
    void ShowCardDetails(const View& view);
    void CloseCardDetails();

    float _dragDistanceThreshold = 50;
    int _unlockedSlots = 2;
    std::string deckKey = "general_Deck.Key";
    /// A press becomes a hold after these two together.
    float _pressDuration = 1;
    float _delayToStartFillBorder = 0.2f;
    float _minBorderSize = 1.3f;
    std::shared_ptr<DecksConfigScriptable> decksConfig;

    std::shared_ptr<engine::AudioClip> _cardClickedAudio;
    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::Button> _charactersButton;
    engine::Ref<engine::Button> _clearDeck;
    std::shared_ptr<Kestrin::UIState> _cardDetailsState;
    View _cardDetailsDisplay;
    engine::Ref<engine::Button> _sendToCollection;
    engine::Ref<engine::Button> _sendToDeck;
    std::shared_ptr<engine::Template> collectionCardPrefab;
    engine::Ref<engine::Object> _collectionContainer;
    engine::Ref<engine::ScrollRect> _collectionScroll;
    engine::Ref<engine::Object> _deckContainer;
    engine::Ref<engine::ScrollRect> _deckScroll;
    engine::Ref<engine::Object> _decksToggleGroup;
    engine::Ref<engine::Label> _deckName;
    engine::Ref<engine::Label> _deckCounter;

    CardList _charactersSpecialCards;
    /// A toggle's position is its slot number.
    ToggleList _deckToggles;
    std::shared_ptr<UserProfileData> _profileData;
    std::string _currentCharacterID;
    std::shared_ptr<UserDeckBuildData> _buildData;
    std::vector<View> _unlockedCardsDisplay;
    /// The views in the deck list, in their order there.
    std::vector<View> _deckCards;
    int _selectedDeckIndex = 0;
    /// The cards of the slot last loaded.
    std::shared_ptr<DeckScriptable> _deckScriptable;
    engine::RoutineHandle _setUp;
    /// False while the views are being built, when the deck list says nothing about any slot.
    bool _isSlotLoaded = false;

    engine::RoutineHandle _press;
    bool _isDragging = false;
    bool _canShowDetails = true;
    engine::Vec2 _startDragPosition{0};
    /// The border of the pressed card has begun to grow.
    bool isClosing = false;
    engine::Subscriptions _moveButtons;
};
