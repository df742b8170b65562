#include "match/Characters/PlayableCharacterList.h"

void PlayableCharacterList::Describe(engine::Type<PlayableCharacterList>& type) {
    type.Field("_characters", &PlayableCharacterList::_characters);
}
