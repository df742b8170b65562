#pragma once

#include "engine/Types.h"
#include "engine/platform/Application.h"
#include "tests/support/Folders.h"

namespace test {

/// A scene run with the tests' assets and none of the game's code.
inline engine::GameSetup EngineAlone(const std::string& scene) {
    return {.title = scene, .assetRoots = AssetRoots(), .registerTypes = engine::RegisterTypes, .firstScene = scene};
}

}  // namespace test
