#pragma once

#include "engine/base/Event.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"

/// Boots the services: the card database, the loading screen, the record store and the wallet.
class GameInitializer {
public:
    /// Raised on the main thread after the boot.
    static inline engine::Event<> OnGameInitialized;

    /// Call it once, when the first scene's components are created and before their first frame.
    static void Initialize();
    /// Keeps records and coins in the device's settings store.
    static engine::Task<> InitializePlayerPrefs();

    // Not called by the game; kept on purpose.
    static bool IsInitialized() { return _isInitialized; }
    /// Completes with true after the boot, or faults with what stopped it.
    static engine::Task<bool> GameInitialized();
    // Not called by the game; kept on purpose.
    /// Lasts until `IsInitialized`.
    static engine::Routine GameInitializationWaiter();

private:
    static engine::Task<> Boot();

    static inline bool _isInitialized = false;
};
