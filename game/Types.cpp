#include "game/Types.h"

#include "engine/data/Type.h"
#include "game/FTUE/FTUESettingsScriptable.h"
#include "game/Menu/LoadSceneParamBtn.h"
#include "game/Menu/MenuController.h"
#include "game/Scenes/LoadingEvents.h"
#include "game/Scenes/LoadingManager.h"
#include "game/Store/RandomCardPriceScriptable.h"
#include "game/UI/Decks/DeckBuilding.h"
#include "game/UI/Decks/ToggleIcon.h"

namespace game {

using engine::RegisterType;

void RegisterTypes() {
    RegisterType<FTUESettingsScriptable>();
    RegisterType<DeckBuilding>();
    RegisterType<ToggleIcon>();
    RegisterType<LoadSceneBtn>();
    RegisterType<LoadSceneParamBtn>();
    RegisterType<LoadingEvents>();
    RegisterType<LoadingManager>();
    RegisterType<MenuController>();
    RegisterType<RandomCardPriceScriptable>();
}

}  // namespace game
