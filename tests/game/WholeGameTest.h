#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/DataManagement/DataManager.h"
#include "engine/base/Log.h"
#include "tests/playtest/driver/Driver.h"

namespace test {

/// The shipped game on one data folder, which earlier runs may have used. A test fails on an error it did not take.
class WholeGameTest : public testing::Test {
protected:
    WholeGameTest();
    ~WholeGameTest() override;

    /// Starts the one run that this process has.
    playtest::Driver& Start(const std::string& scene = "");
    /// Plays a run in a process of its own, and kills it when `play` returns. Only before `Start`.
    void InEarlierRun(const std::function<void()>& play);
    /// Plays `approach` and `act` in an earlier run, and keeps the store's files as they are after every frame from the
    /// end of `approach` until well after `act`: what a kill in that frame would leave. `nextRun` then gets a process
    /// on each different one. It answers whether it found the act done, which it must not for the first and must for
    /// the last.
    void KillAtEveryFrame(const std::function<void()>& approach, const std::function<void()>& act,
                          const std::function<bool()>& nextRun);
    /// An earlier run that sets the player up and has seen every tutorial.
    void SetUpReturningPlayer();

    // The store as it is on the disk, between runs.
    /// By file name, byte for byte.
    std::map<std::string, std::string> StoreFiles() const;
    std::string Stored(const std::string& key) const;
    void Store(const std::string& key, const std::string& text) const;
    /// Replaces what the regular expression matches, which it must.
    void EditStored(const std::string& key, const std::string& pattern, const std::string& replacement) const;

    static bool Shows(const std::string& name);
    /// Of the label of that name, which has to show.
    static std::string TextOf(const std::string& name);
    static int Coins();
    /// A record that the running game has loaded.
    template <class T>
    static T& Record() {
        std::shared_ptr<T> record;
        if (!DataManager::TryGetData(record)) throw playtest::Failure("the record is not loaded");
        return *record;
    }
    std::vector<std::string> TakeErrors() { return Take(_errors); }
    std::vector<std::string> TakeWarnings() { return Take(_warnings); }

    std::optional<TemporaryFolder> data{std::in_place};
    std::optional<playtest::Driver> game;

private:
    std::vector<std::string> Take(std::vector<std::string>& messages);

    std::mutex _logMutex;
    std::vector<std::string> _errors;
    std::vector<std::string> _warnings;
};

}  // namespace test
