#include "game/Types.h"

#include "engine/data/Type.h"
#include "game/FTUE/FTUESettingsScriptable.h"
#include "game/Menu/DebugUI.h"
#include "game/Menu/InitializeVariables.h"
#include "game/Menu/LoadSceneParamBtn.h"
#include "game/Menu/MenuController.h"
#include "game/Rewards/EndGameController.h"
#include "game/Rewards/EndgameRewards.h"
#include "game/Rewards/RewardsScriptable.h"
#include "game/Rewards/StatTracker.h"
#include "game/Scenes/LoadingEvents.h"
#include "game/Scenes/LoadingManager.h"
#include "game/Startup/FocusController.h"
#include "game/Startup/InitialSaveScriptable.h"
#include "game/Startup/InitialSettingsController.h"
#include "game/Startup/StartupScreen.h"
#include "game/Startup/TargetFrameRate.h"
#include "game/Store/RandomCardPriceScriptable.h"
#include "game/UI/Characters/CharacterButton.h"
#include "game/UI/Characters/CharacterSelectionController.h"
#include "game/UI/Characters/UIStarName.h"
#include "game/UI/Decks/DeckBuilding.h"
#include "game/UI/Decks/DeckErrorTextLocalize.h"
#include "game/UI/Decks/DeckSelectionPopUp.h"
#include "game/UI/Decks/ToggleIcon.h"
#include "game/UI/SaveFailureNotice.h"

namespace game {

using engine::RegisterType;

void RegisterTypes() {
    RegisterType<CharacterButton>();
    RegisterType<CharacterSelectionController>();
    RegisterType<UIStarName>();
    RegisterType<DeckErrorTextLocalize>();
    RegisterType<DeckSelectionPopUp>();
    RegisterType<EndGameController>();
    RegisterType<FTUESettingsScriptable>();
    RegisterType<DeckBuilding>();
    RegisterType<ToggleIcon>();
    RegisterType<DebugUI>();
    RegisterType<EndgameRewards>();
    RegisterType<FocusController>();
    RegisterType<InitialSaveScriptable>();
    RegisterType<InitialSettingsController>();
    RegisterType<InitializeVariables>();
    RegisterType<SaveFailureNotice>();
    RegisterType<StartupScreen>();
    RegisterType<StatTracker>();
    RegisterType<TargetFrameRate>();
    RegisterType<LoadSceneBtn>();
    RegisterType<LoadSceneParamBtn>();
    RegisterType<LoadingEvents>();
    RegisterType<LoadingManager>();
    RegisterType<MenuController>();
    RegisterType<RandomCardPriceScriptable>();
    RegisterType<RewardsScriptable>();
}

}  // namespace game
