/*
 * Serves records and balances from a hosted service through a replaceable client. The first
 * controller to be created logs in, takes a snapshot of title and user data, and only then
 * completes the shared login task that loads, saves and currency look-ups wait for. A load takes
 * its key from the snapshot the first time and asks the service afterwards. Balance changes go out
 * as JSON to the service's functions, and their failures come back as false, whereas failed loads
 * and saves throw.
 */
#include "core/Playfab/PlayfabController.h"

#include "core/Async/MainThreadDispatcher.h"
#include "core/Exceptions.h"
#include "core/Playfab/BackendSettings.h"
#include "core/Playfab/CurrencyFunctions.h"
#include "core/Playfab/LocalBackendClient.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scenes.h"

using engine::Log;
using engine::Task;

namespace {

// The pointer is never deleted, so the client can still be reached while other statics are being
// destroyed at exit.
std::shared_ptr<IBackendClient>& TheClient() {
    static auto* const client = new std::shared_ptr<IBackendClient>(std::make_shared<LocalBackendClient>());
    return *client;
}

// The method name is used twice in the message: "Load" also forms "Loadable".
[[noreturn]] void RefuseType(std::string_view method, RecordType type, std::string_view marker) {
    const std::string message = fmt::format(
        "[PlayfabController/{0}] Data of type {1} is generic {2} and not {0}able by this controller.\n"
        "Please ensure that it is one of the more specific supported DataTypes",
        method, type.Name(), marker);
    Log::Error("{}", message);
    throw NotSupportedException(message);
}

std::string Report(std::string_view method, const BackendError& error) {
    return fmt::format("[PlayfabController/{}] {}", method, error.what());
}

/// The call's answer, or its error with the caller's name in front.
template <class T>
Task<T> Ask(std::string method, Task<T> call) {
    // Only a BackendError gets the name in front; other exceptions pass through unchanged.
    try {
        co_return co_await call;
    } catch (const BackendError& error) {
        throw BackendError(Report(method, error));
    }
}

/// Nothing, and an error in the log, when the read fails.
Task<std::optional<IBackendClient::Entries>> TryRead(std::string method, Task<IBackendClient::Entries> read) {
    // A failed read does not fault the login. The empty optional lets the caller tell it from a
    // successful read that found no entries.
    try {
        co_return co_await read;
    } catch (const BackendError& error) {
        Log::Error("{}", Report(method, error));
        co_return std::nullopt;
    }
}

}  // namespace

std::string PlayfabController::PLAYFAB_TITLE_ID() {
    return BackendSettings::Get().titleId;
}

PlayfabController& PlayfabController::Instance() {
    return _instance ? *_instance : InitializePlayfab();
}

PlayfabController& PlayfabController::InitializePlayfab() {
    if (_instance) return *_instance;
    // A controller placed in a scene may not have run OnCreate yet, which is what sets _instance.
    // Returning it here avoids creating a second one.
    if (auto* placed = engine::Scenes::FindFirst<PlayfabController>()) return *placed;
    engine::Object& object = engine::Object::Create("PlayfabController");
    object.KeepAcrossLoads();
    _hasInstance = true;
    return object.Add<PlayfabController>();
}

IBackendClient& PlayfabController::Client() {
    return *TheClient();
}

void PlayfabController::SetClient(std::shared_ptr<IBackendClient> client) {
    TheClient() = std::move(client);
}

std::shared_ptr<PlayfabController> PlayfabController::AsBackend() {
    Owner().KeepAcrossLoads();
    // The deleter does nothing, because the scene object owns the controller; dropping the last of
    // these pointers destroys nothing.
    return {this, [](PlayfabController*) {}};
}

void PlayfabController::OnCreate() {
    // While one controller lives, a second removes its own object and returns before Login, so the
    // login state they share is not driven twice.
    if (_instance) return Owner().Destroy();
    _instance = this;
    Login();
}

Task<> PlayfabController::Login() {
    LoginState& login = TheLogin();
    try {
        Client().SetTitle(PLAYFAB_TITLE_ID());
        login.consoleAddress = BackendSettings::Get().consoleAddress;
        const IBackendClient::DeviceLogin device{.createAccount = true,
                                                 .deviceModel = engine::Device::Model(),
                                                 .deviceId = engine::Device::UniqueId(),
                                                 .operatingSystem = engine::Device::OperatingSystem()};
        login.playerId = co_await Client().LogIn(device);
    } catch (...) {
        // This also covers a missing settings resource, as the title is read inside the try.
        // Without the error in initTask, requests awaiting PlayfabLogin would wait for ever.
        login.initTask.SetError(std::current_exception());
        throw;
    }
    Log::Info("PlayFabId: {}", PlayfabID());

    // Both reads are under way before either is awaited, so the login waits for the slower one and
    // not for their sum.
    const Task<> titleData = GetTitleData();
    co_await GetUserData();
    co_await titleData;
    // Completed only after both snapshots are filled, since loads resume from here and read them.
    // PlayfabID is set earlier, so a non-empty identifier does not yet mean that IsLoggedIn is
    // true.
    login.initTask.SetResult(PlayfabID());
    MainThreadDispatcher::RunOnMainThread([] { OnPlayfabLogin.Raise(PlayfabID()); });
}

Task<> PlayfabController::GetTitleData() {
    const std::optional<Entries> entries = co_await TryRead("GetTitleData", Client().ReadTitleData());
    const std::lock_guard lock(_snapshotMutex);
    // Nothing can be saved over title data, so a failed read may pass for an empty one.
    _titleDataDict.entries = entries.value_or(Entries());
}

Task<> PlayfabController::GetUserData() {
    const std::optional<Entries> entries = co_await TryRead("GetUserData", Client().ReadUserData());
    const std::lock_guard lock(_snapshotMutex);
    // A failed read stays empty here, unlike for title data, because user records can be
    // overwritten and TakeEntry has to refuse the load.
    _userDataDict.entries = entries;
}

std::optional<IBackendClient::Entries> PlayfabController::TakeEntry(Snapshot& snapshot, const std::string& key) {
    const std::lock_guard lock(_snapshotMutex);
    // To answer that nothing is stored would have a blank record saved over the player's.
    if (!snapshot.entries) {
        throw BackendError(fmt::format("[PlayfabController/Load] {} is unknown: the login could not read it", key));
    }
    // The insertion fails when the key was used before, by a load or a save, and the caller must
    // then ask the service.
    if (!snapshot.usedKeys.insert(key).second) return std::nullopt;
    Entries taken;
    // For a key that is not stored, extract gives an empty node and the insertion does nothing.
    // The first load of a stored key thus gets one entry, that of an absent key an empty map, and
    // a second load of either gets nullopt.
    taken.insert(snapshot.entries->extract(key));
    return taken;
}

Task<Record> PlayfabController::Load(RecordType type, std::string key) {
    co_await PlayfabLogin();
    if (!type.IsTitleData() && !type.IsUserData()) RefuseType("Load", type, "ILoadableData");

    std::optional<Entries> entries = TakeEntry(type.IsTitleData() ? _titleDataDict : _userDataDict, key);
    if (!entries) {
        // The service returns all the entries, not just one; the key is picked out below.
        const Task<Entries> read = type.IsTitleData() ? Client().ReadTitleData() : Client().ReadUserData();
        entries = co_await Ask("Load", read);
    }
    if (!entries->contains(key)) co_return nullptr;

    const std::string& text = entries->at(key);
    const Record record = co_await RecordType::Deserialize(type, key, text);
    Log::Info("[PlayfabController/Load] Loaded {}: (true, {})", key, text);
    co_return record;
}

Task<> PlayfabController::Save(RecordType type, std::string key, std::shared_ptr<ISaveableData> data) {
    co_await PlayfabLogin();
    const std::string text = co_await type.Serialize(*data);
    if (!type.IsUserData()) RefuseType("Save", type, "ISaveableData");
    {
        // Marking the key before the upload makes later loads ask the service instead of returning
        // the copy from the login, which is now out of date. The block releases the mutex before
        // the coroutine suspends.
        const std::lock_guard lock(_snapshotMutex);
        _userDataDict.usedKeys.insert(key);
    }
    const Entries entry{{key, text}};
    co_await Client().UpdateUserData(entry);
    Log::Info("[PlayfabController/Save] Saved on UserData {}: {}", key, text);
}

Task<> PlayfabController::InitializeAllCurrencyTypes() {
    // The catalogue is fetched once. If the search throws, _currencyTypes is still empty and the
    // next call tries again.
    if (_currencyTypes) co_return;
    co_await PlayfabLogin();
    const auto items = co_await Ask("InitializeAllCurrencyTypes", Client().SearchCatalogue(CURRENCY_FILTER));
    _currencyTypes.emplace();
    for (const IBackendClient::CatalogueItem& item : items) {
        if (!item.alternateIds.empty()) (*_currencyTypes)[item.id] = item.alternateIds.front();
    }
}

Task<CurrencyAmounts> PlayfabController::GetAllCurrencies() {
    co_await InitializeAllCurrencyTypes();
    const auto items = co_await Ask("GetAllCurrencies", Client().ReadInventory(CURRENCY_FILTER));
    CurrencyAmounts balances;
    // Each known currency starts at 0, because the inventory may leave out those the player lacks.
    // With coins as SC and gems as HC, an inventory of 5 coins gives SC 5 and HC 0; items outside
    // the catalogue's currencies are skipped.
    for (const auto& [id, code] : *_currencyTypes) balances[code] = 0;
    for (const IBackendClient::InventoryItem& item : items) {
        if (_currencyTypes->contains(item.id)) balances[_currencyTypes->at(item.id)] = item.amount;
    }
    co_return balances;
}

Task<bool> PlayfabController::ModifyCurrency(std::string currencyCode, int change) {
    const CurrencyFunctions::Change parameter{std::move(currencyCode), change};
    return ExecutePlayfabFunction(CurrencyFunctions::kModifyOne, Json::ToText(parameter));
}

Task<bool> PlayfabController::ModifyCurrencies(CurrencyAmounts currencyChanges) {
    return ExecutePlayfabFunction(CurrencyFunctions::kModifyMany, Json::ToText(currencyChanges));
}

Task<bool> PlayfabController::ExecutePlayfabFunction(std::string functionName, std::string data) {
    // A refusal, such as a balance that would fall below zero, and an unreachable service both end
    // as false; only the log tells them apart.
    try {
        co_await Client().ExecuteFunction(std::move(functionName), std::move(data));
    } catch (const BackendError& error) {
        Log::Error("{}", Report("ExecutePlayfabFunction", error));
        co_return false;
    }
    co_return true;
}
