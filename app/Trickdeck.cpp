#include "app/Trickdeck.h"

#include "engine/Types.h"

namespace {

void RegisterAllTypes() {
    engine::RegisterTypes();
}

}  // namespace

engine::GameSetup Trickdeck() {
    return {.title = "Trickdeck",
            .assetRoots = engine::Application::ShippedAssetRoots(),
            .registerTypes = RegisterAllTypes,
            .firstScene = "Startup",
            .startUp = nullptr};
}
