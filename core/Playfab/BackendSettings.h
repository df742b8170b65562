#pragma once

#include <memory>
#include <string>

#include "engine/data/Asset.h"

// Not called by the game; kept on purpose.
/// Where the game is found on the hosted service.
class BackendSettings final : public engine::Asset {
public:
    std::string titleId;
    /// A player's page on the developers' console is at this address, followed by the player's identifier.
    std::string consoleAddress;

    static void Describe(engine::Type<BackendSettings>& type);

    /// The resource "BackendSettings". Throws when it is missing.
    static const BackendSettings& Get();
};
