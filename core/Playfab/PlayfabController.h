#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "core/Currency/ICurrencyService.h"
#include "core/DataManagement/StorageControllers.h"
#include "core/Playfab/IBackendClient.h"
#include "engine/base/Immortal.h"
#include "engine/scene/Behaviour.h"

/// A back end that keeps records and balances on a hosted service. It logs in when it is created, and every request
/// waits for that. Start-up does not install it, and of it the game only reads the state of a login, which never comes.
class PlayfabController final : public engine::Behaviour,
                                public ILoadController,
                                public ISaveController,
                                public ICurrencyService {
public:
    static constexpr const char* CURRENCY_FILTER = "Type eq 'currency'";
    // Not called by the game; kept on purpose.
    static std::string PLAYFAB_TITLE_ID();

    /// Raised on the main thread after the login, with the player's identifier.
    static inline engine::Event<std::string> OnPlayfabLogin;

    // Not called by the game; kept on purpose.
    /// The live controller, or else a new one that is kept across scene loads.
    static PlayfabController& Instance();
    // Not called by the game; kept on purpose.
    static PlayfabController& InitializePlayfab();

    // Not called by the game; kept on purpose.
    /// A `LocalBackendClient`, unless another was set before the first controller was created.
    static IBackendClient& Client();
    // Not called by the game; kept on purpose.
    static void SetClient(std::shared_ptr<IBackendClient> client);

    // The login's state is defined here in the header, so that the menu's debug overlay can show it without linking
    // the back end. In the game nobody logs in.

    /// Empty until the login has succeeded.
    static const std::string& PlayfabID() { return TheLogin().playerId; }
    /// Completes with the player's identifier, or faults when the login fails. There is no second attempt.
    static engine::Task<std::string> PlayfabLogin() { return TheLogin().initTask.GetTask(); }
    static bool IsLoggedIn() { return PlayfabLogin().IsSuccessful(); }
    /// Where the developers' console shows a player, when the identifier is added; empty until the login.
    static const std::string& ConsoleAddress() { return TheLogin().consoleAddress; }

    // Not called by the game; kept on purpose.
    /// What to install in `DataManager` and `Currency`. They use it for good, so its object now outlives its scene.
    std::shared_ptr<PlayfabController> AsBackend();

    // Not called by the game; kept on purpose.
    engine::Task<Record> Load(RecordType type, std::string key) override;
    // Not called by the game; kept on purpose.
    engine::Task<> Save(RecordType type, std::string key, std::shared_ptr<ISaveableData> data) override;
    // Not called by the game; kept on purpose.
    engine::Task<CurrencyAmounts> GetAllCurrencies() override;
    // Not called by the game; kept on purpose.
    engine::Task<bool> ModifyCurrency(std::string currencyCode, int change) override;
    // Not called by the game; kept on purpose.
    engine::Task<bool> ModifyCurrencies(CurrencyAmounts currencyChanges) override;

private:
    using Entries = IBackendClient::Entries;

    struct LoginState {
        std::string playerId;
        std::string consoleAddress;
        engine::CompletionSource<std::string> initTask;
    };
    static LoginState& TheLogin() { return engine::Immortal<LoginState>(); }

    /// What the service held at the login. It answers the first use of each key, and the service the later ones.
    struct Snapshot {
        /// Nothing when it could not be read.
        std::optional<Entries> entries;
        std::set<std::string> usedKeys;
    };

    void OnCreate() override;

    engine::Task<> Login();
    engine::Task<> GetTitleData();
    engine::Task<> GetUserData();
    /// The key's entry, if any, from the snapshot. Nothing when the service has to be asked.
    std::optional<Entries> TakeEntry(Snapshot& snapshot, const std::string& key);
    engine::Task<> InitializeAllCurrencyTypes();
    engine::Task<bool> ExecutePlayfabFunction(std::string functionName, std::string data);

    static inline engine::Ref<PlayfabController> _instance;
    /// Whether `Instance` has ever had to create a controller.
    static inline bool _hasInstance = false;

    /// Guards the snapshots, which loads reach on the worker thread.
    std::mutex _snapshotMutex;
    Snapshot _titleDataDict;
    Snapshot _userDataDict;
    /// Currency codes by the identifier of their catalogue item.
    std::optional<std::map<std::string, std::string>> _currencyTypes;
};
