#pragma once

#include <memory>
#include <string>
#include <vector>

#include "match/Characters/PlayableCharacter.h"

/// Every character, in the order that the menus offer them.
class PlayableCharacterList final : public engine::Asset {
public:
    static void Describe(engine::Type<PlayableCharacterList>& type);

    const std::vector<std::shared_ptr<PlayableCharacter>>& Characters() const { return _characters; }
    /// The first character with that ID, or null.
    std::shared_ptr<PlayableCharacter> Find(const std::string& id) const;

private:
    std::vector<std::shared_ptr<PlayableCharacter>> _characters;
};
