#include "game/SaveData/UserDeckBuildData.h"

#include "engine/base/Immortal.h"
#include "game/SaveData/CustomSerializers/DeckBuildSerializer.h"

ISerializer<UserDeckBuildData>& UserDeckBuildData::Serializer() {
    return engine::Immortal<DeckBuildSerializer>();
}
