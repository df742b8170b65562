/*
 * Registers the classes of this part of the game by type, in one pass without conditions. A class
 * gets in here only by being written out as a template argument, so a new one needs both its
 * header among the includes and a call in the list. The calls pass nothing to one another, and the
 * closing call by name runs once the whole list is through.
 */
#include "game/Types.h"

#include "engine/data/Type.h"
#include "game/Campaign/UI/CampaignChapterShield.h"
#include "game/Campaign/UI/CampaignNodeUI.h"
#include "game/Campaign/UI/CampaignProgressBar.h"
#include "game/Campaign/UI/CampaignScreen.h"
#include "game/Campaign/UI/EnemiesShieldCreator.h"
#include "game/Campaign/UI/EnemyBarDot.h"
#include "game/FTUE/FTUEController.h"
#include "game/FTUE/FTUESettingsScriptable.h"
#include "game/FTUE/GameInfoPopupController.h"
#include "game/FTUE/InfoArrowController.h"
#include "game/Menu/DebugUI.h"
#include "game/Menu/InitializeVariables.h"
#include "game/Menu/LoadSceneParamBtn.h"
#include "game/Menu/MenuController.h"
#include "game/OpenCardPackage/GlowController.h"
#include "game/OpenCardPackage/OpenPackageController.h"
#include "game/OpenCardPackage/OpenPackageScreen.h"
#include "game/OpenCardPackage/OpenPackagesEvents.h"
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
#include "game/Startup/StoreErrorScreen.h"
#include "game/Startup/TargetFrameRate.h"
#include "game/Store/DisableRandomPurchaseByEvent.h"
#include "game/Store/RandomCardController.h"
#include "game/Store/RandomCardPriceScriptable.h"
#include "game/Store/ZadadRandomCardController.h"
#include "game/UI/Characters/CharacterButton.h"
#include "game/UI/Characters/CharacterSelectionController.h"
#include "game/UI/Characters/UIOwnCard.h"
#include "game/UI/Characters/UIStarName.h"
#include "game/UI/Decks/DeckBuilding.h"
#include "game/UI/Decks/DeckErrorTextLocalize.h"
#include "game/UI/Decks/DeckSelectionPopUp.h"
#include "game/UI/Decks/ToggleIcon.h"
#include "game/UI/MissingCardsNotice.h"
#include "game/UI/SaveFailureNotice.h"

namespace game {

using engine::RegisterType;
using engine::TypeInfo;

void RegisterTypes() {
    RegisterType<CharacterButton>();
    RegisterType<CharacterSelectionController>();
    RegisterType<UIOwnCard>();
    RegisterType<UIStarName>();
    RegisterType<DeckErrorTextLocalize>();
    RegisterType<DeckSelectionPopUp>();
    RegisterType<EndGameController>();
    RegisterType<FTUEController>();
    RegisterType<FTUESettingsScriptable>();
    RegisterType<DeckBuilding>();
    RegisterType<ToggleIcon>();
    // This class declares no Describe of its own, whereas CharacterButton, for example, does; both
    // go through the same call. RandomCardController has a separate entry further down, and
    // neither entry stands in for the other.
    RegisterType<ZadadRandomCardController>();
    // The classes from here to OpenPackagesEvents live in nested namespaces and have to be spelled
    // out in full. The short names elsewhere in the list are found by ordinary lookup, which
    // starts in game and goes on to the global namespace, where CharacterButton is declared.
    RegisterType<_Project::Screens::Campaign::CampaignProgressBar>();
    RegisterType<_Project::Screens::Campaign::CampaignScreen>();
    RegisterType<_Project::Screens::Campaign::EnemiesShieldCreator>();
    RegisterType<_Project::Screens::Campaign::EnemyBarDot>();
    RegisterType<_Project::Screens::OpenCardPackage::GlowController>();
    RegisterType<_Project::Screens::OpenCardPackage::OpenPackageController>();
    RegisterType<_Project::Screens::OpenCardPackage::OpenPackageScreen>();
    RegisterType<_Project::Screens::OpenCardPackage::OpenPackagesEvents>();
    RegisterType<CampaignChapterShield>();
    RegisterType<CampaignNodeUI>();
    RegisterType<DebugUI>();
    RegisterType<DisableRandomPurchaseByEvent>();
    RegisterType<EndgameRewards>();
    RegisterType<FocusController>();
    RegisterType<GameInfoPopupController>();
    RegisterType<InfoArrowController>();
    RegisterType<InitialSaveScriptable>();
    RegisterType<InitialSettingsController>();
    RegisterType<InitializeVariables>();
    RegisterType<MissingCardsNotice>();
    RegisterType<SaveFailureNotice>();
    RegisterType<StartupScreen>();
    RegisterType<StoreErrorScreen>();
    RegisterType<StatTracker>();
    RegisterType<TargetFrameRate>();
    // None of the includes above is named after this class, so its declaration arrives through a
    // header with another name. Keep that in mind before removing an include that looks unused.
    RegisterType<LoadSceneBtn>();
    RegisterType<LoadSceneParamBtn>();
    RegisterType<LoadingEvents>();
    RegisterType<LoadingManager>();
    RegisterType<MenuController>();
    RegisterType<RandomCardController>();
    RegisterType<RandomCardPriceScriptable>();
    RegisterType<RewardsScriptable>();

    // The argument is plain text rather than a C++ name. A misspelt class in the list above stops
    // the build, while a changed string here still compiles.
    TypeInfo::RegisterKeptTypes("game");
}

}  // namespace game
