#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"
#include "tests/support/Folders.h"

namespace test {

/// The engine on a stepped clock, with no window. A test fails when it logs an error that it did not take.
/// The fixture is `Tracked`, so it can own handlers: `event.Add(this, [&] { ... })`.
class EngineTest : public testing::Test, public engine::Tracked {
public:
    static constexpr float kFrame = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    static void Step(int frames = 1);
    static void Wait(float seconds);
    /// Throws when `condition` does not hold within two minutes of the stepped clock.
    static void StepUntil(const std::function<bool()>& condition);
    /// Steps until the task completes; answers its result or throws its fault.
    template <class T>
    static T Await(const engine::Task<T>& task) {
        StepUntil([&] { return task.IsCompleted(); });
        return task.Result();
    }

    /// Puts a file in front of all other assets: `WriteAsset("cards/x.xml", "<CardScriptable/>")`.
    void WriteAsset(const std::string& fileName, const std::string& content) const;
    /// Loads a scene of these `Object` elements in place of the loaded ones.
    void LoadScene(const std::string& objects, const std::string& name = "Test") const;
    /// By `Scenes::Find`'s rules, but also when inactive. Throws when there is none.
    static engine::Object& Find(const std::string& path);

    /// What was logged at that level since it was last taken.
    std::vector<std::string> TakeErrors() { return Take(engine::Log::Level::Error); }
    std::vector<std::string> TakeWarnings() { return Take(engine::Log::Level::Warning); }
    std::vector<std::string> TakeInfos() { return Take(engine::Log::Level::Info); }

    const TemporaryFolder folder;

private:
    std::vector<std::string> Take(engine::Log::Level level);

    std::mutex _logMutex;
    std::vector<std::string> _logged[3];
};

}  // namespace test
