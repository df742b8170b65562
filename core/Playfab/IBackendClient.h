#pragma once

#include <chrono>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"

// Not called by the game; kept on purpose.
/// The service refused a call or could not be reached. The message is its report.
struct BackendError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Not called by the game; kept on purpose.
/// What the game asks of a hosted service. Any thread may call; a failure faults the task with `BackendError`.
class IBackendClient {
public:
    using Entries = std::map<std::string, std::string>;
    using Clock = std::chrono::system_clock;

    struct DeviceLogin {
        bool createAccount = false;
        std::string deviceModel;
        std::string deviceId;
        std::string operatingSystem;
    };
    struct CatalogueItem {
        std::string id;
        std::vector<std::string> alternateIds;
    };
    struct InventoryItem {
        std::string id;
        int amount = 0;
    };

    virtual ~IBackendClient() = default;

    /// Main thread only, before the login.
    virtual void SetTitle(std::string titleId) = 0;
    /// Answers the player's identifier. Every other call needs it to have succeeded.
    virtual engine::Task<std::string> LogIn(DeviceLogin login) = 0;

    virtual engine::Task<Entries> ReadTitleData() = 0;
    virtual engine::Task<Entries> ReadUserData() = 0;
    /// Leaves the player's other entries as they are.
    virtual engine::Task<> UpdateUserData(Entries entries) = 0;

    virtual engine::Task<std::vector<CatalogueItem>> SearchCatalogue(std::string filter) = 0;
    virtual engine::Task<std::vector<InventoryItem>> ReadInventory(std::string filter) = 0;
    /// Runs one of the service's own functions; `parameter` is a JSON object.
    virtual engine::Task<> ExecuteFunction(std::string name, std::string parameter) = 0;

    virtual engine::Task<Clock::time_point> ReadServerTime() = 0;
};
