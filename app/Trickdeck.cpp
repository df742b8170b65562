/*
 * Builds the setup the engine runs the game from: fixed values, and functions handed over for it
 * to call.
 */
#include "app/Trickdeck.h"

#include "core/Types.h"
#include "engine/Types.h"
#include "game/Startup/GameInitializer.h"
#include "game/Startup/StopMessage.h"
#include "game/Startup/StoreErrorScreen.h"
#include "game/Types.h"
#include "kestrin/Types.h"
#include "match/Types.h"

namespace {

void RegisterAllTypes() {
    engine::RegisterTypes();
    Kestrin::RegisterTypes();
    core::RegisterTypes();
    match::RegisterTypes();
    game::RegisterTypes();
}

}  // namespace

engine::GameSetup Trickdeck() {
    // `ShippedAssetRoots` is called here, as the setup is built; the functions below it are passed
    // uncalled. The entries must keep the order in which `GameSetup` declares them.
    return {.title = "Trickdeck",
            .assetRoots = engine::Application::ShippedAssetRoots(),
            .registerTypes = RegisterAllTypes,
            .firstScene = "Startup",
            .startUp = GameInitializer::Initialize,
            .explainStoreError = StoreErrorScreen::Open,
            .explainStop = StopMessage::Words};
}
