#pragma once

#include <memory>

#include "engine/tasks/Task.h"
#include "game/SaveData/UserDeckBuildData.h"
#include "game/SaveData/UserProfileData.h"

/// The two records that the menus mostly need together.
struct PlayerRecords {
    std::shared_ptr<UserProfileData> profile;
    std::shared_ptr<UserDeckBuildData> decks;

    /// Faults when either cannot be read.
    static engine::Task<PlayerRecords> Load();
    engine::Task<> Save() const;
};
