#pragma once

#include <memory>

#include "engine/data/Asset.h"

class DeckScriptable;
class PlayableCharacter;

/// What a new player starts with.
class InitialSaveScriptable final : public engine::Asset {
public:
    std::shared_ptr<PlayableCharacter> unlockedCharacter;
    /// What the player owns when `unlockAllCards` is set.
    std::shared_ptr<DeckScriptable> allCardsDeck;
    bool unlockAllCards = false;
    /// The first deck, which the character's own card completes.
    std::shared_ptr<DeckScriptable> initialDeck;
    int initialCoins = 100;

    static void Describe(engine::Type<InitialSaveScriptable>& type);
};
