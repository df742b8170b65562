/*
 * Starts the services in order and reports the outcome through one completion source. The card
 * database and the loading manager come first, then the record store and the wallet, which share
 * one backend. Success completes the source and then raises the event; an exception faults the
 * source and no event follows.
 */
#include "game/Startup/GameInitializer.h"

#include "core/Async/MainThreadDispatcher.h"
#include "core/Currency/Currency.h"
#include "core/DataManagement/DataManager.h"
#include "core/PlayePrefs/PlayerPrefsController.h"
#include "engine/base/Immortal.h"
#include "game/Scenes/LoadingManager.h"
#include "match/Cards/CardsDatabase.h"

using engine::Task;

namespace {

struct BootSignals {
    engine::CompletionSource<bool> initTcs;
};

// Boot and its waiters share this one source, so GameInitialized may be asked for before or after
// the boot ends.
const engine::CompletionSource<bool>& InitTcs() {
    return engine::Immortal<BootSignals>().initTcs;
}

}  // namespace

void GameInitializer::Initialize() {
    Boot();
}

Task<> GameInitializer::Boot() {
    try {
        CardsDatabase::InitializeCardsDatabase();
        LoadingManager::InitializeLoadingManager();
        co_await InitializePlayerPrefs();
    } catch (...) {
        InitTcs().SetError(std::current_exception());
        throw;
    }
    MainThreadDispatcher::RunOnMainThread([] { OnGameInitialized.Raise(); });
}

Task<> GameInitializer::InitializePlayerPrefs() {
    const auto backend = std::make_shared<PlayerPrefsController>();
    DataManager::InitializeDataManager(backend);
    co_await Currency::InitializeCurrency(backend);
    // Set before the source completes, so that code resumed by it already finds IsInitialized
    // true.
    _isInitialized = true;
    InitTcs().SetResult(true);
}

Task<bool> GameInitializer::GameInitialized() {
    return InitTcs().GetTask();
}

engine::Routine GameInitializer::GameInitializationWaiter() {
    co_await engine::Until(IsInitialized);
}
