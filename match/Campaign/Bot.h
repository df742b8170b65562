#pragma once

#include <memory>
#include <string>

#include "engine/data/Asset.h"

namespace engine {
class Sprite;
}

class DeckScriptable;
class PlayableCharacter;

enum class BotType {
    Random,  ///< shuffles its deck
    Sorted,  ///< plays its deck in the authored order
};
enum class Difficulty { Easy, Medium, Hard };

/// A rival of the campaign: a character with a deck. `bot`, `comment` and `difficulty` are notes for the author.
class Bot final : public engine::Asset {
public:
    static void Describe(engine::Type<Bot>& type);

    std::string bot;
    std::shared_ptr<PlayableCharacter> athlete;
    std::shared_ptr<engine::Sprite> commonIcon;
    std::shared_ptr<engine::Sprite> bossIcon;
    std::string comment;
    Difficulty difficulty = Difficulty::Easy;
    BotType botType = BotType::Random;
    std::shared_ptr<DeckScriptable> deck;

    /// Null for a common stage that has not been reached: its rival is still a secret.
    std::shared_ptr<engine::Sprite> GetIcon(bool isBoss, bool isAhead) const;
};
