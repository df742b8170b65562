#pragma once

#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"
#include "match/Cards/CardList.h"

namespace engine {
class Label;
}

class DeckBuilding;
class DeckScriptable;
class PlayableCharacter;
class PlayableCharacterList;
class UserDeckBuildData;

/// Puts the saved selection into `GlobalSelection` whenever the menu starts, and then tells the menu to go ahead.
class InitializeVariables final : public engine::Behaviour {
public:
    static void Describe(engine::Type<InitializeVariables>& type);

    /// Tells the deck builder which cards are the characters' own.
    void InitializeCharactersCardsList();
    void InitializeNewCharacterDecksEvent(const std::string& characterID);
    /// Gives the character its deck slots, unless it has some.
    static engine::Task<> InitializeNewCharacterDecks(std::shared_ptr<PlayableCharacter> character);

private:
    void OnStart() override;

    engine::Task<> HandOver();
    CardList CharactersCards() const;
    bool OwnsEveryCardOnSale(const UserDeckBuildData& decks) const;

    std::shared_ptr<PlayableCharacterList> _playableCharacterList;
    engine::Ref<engine::Label> _bottonDeckCounter;
    std::shared_ptr<PlayableCharacter> _rival;
    engine::Ref<DeckBuilding> _deckBuilding;
    std::shared_ptr<DeckScriptable> _allCardsDeck;
};
