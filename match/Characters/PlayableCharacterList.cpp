/*
 * Finds a character by a linear walk that compares IDs; the entries are dereferenced, so the list
 * must hold no nulls.
 */
#include "match/Characters/PlayableCharacterList.h"

void PlayableCharacterList::Describe(engine::Type<PlayableCharacterList>& type) {
    type.Field("_characters", &PlayableCharacterList::_characters);
}

std::shared_ptr<PlayableCharacter> PlayableCharacterList::Find(const std::string& id) const {
    for (const auto& character : _characters) {
        if (character->ID() == id) return character;
    }
    return nullptr;
}
