/*
 * Sets up the engine afresh for each test with a fixed random seed, lockstep workers and a private
 * asset folder. Time moves only when a test steps frames, and log messages are kept by level until
 * the test takes them.
 */
#include "tests/support/EngineTest.h"

#include <cmath>
#include <stdexcept>

#include "engine/FrameLoop.h"
#include "engine/Types.h"
#include "engine/base/Random.h"
#include "engine/data/Assets.h"
#include "engine/scene/Scenes.h"

namespace test {

using namespace engine;

EngineTest::EngineTest() {
    RegisterTypes();
    Random::Seed(1);
    Worker::SetLockstep(true);
    std::vector<std::string> roots = AssetRoots();
    // In front of the other roots, so a file from WriteAsset hides a shipped one of the same name.
    roots.insert(roots.begin(), folder.Path());
    Assets::SetRoots(roots);
    Log::SetSink([this](Log::Level level, std::string_view message) {
        // Messages may come from several threads, and Take empties the same lists.
        const std::lock_guard lock(_logMutex);
        _logged[static_cast<int>(level)].emplace_back(message);
    });
}

EngineTest::~EngineTest() {
    // The sink captures this fixture, so it goes first; errors still untaken then fail the test.
    Log::SetSink({});
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) FrameLoop::Step(kFrame);
}

void EngineTest::Wait(float seconds) {
    // Rounds to the nearest frame, so half a second is 30 steps even if the division lands just
    // below 30.
    Step(static_cast<int>(std::lround(seconds / kFrame)));
}

void EngineTest::StepUntil(const std::function<bool()>& condition) {
    constexpr double kPatience = 120;
    // Tests the condition before the first step, so one that already holds costs no frame.
    for (const double start = Time::RealNow(); !condition(); Step()) {
        if (Time::RealNow() > start + kPatience) throw std::runtime_error("The condition never came to hold");
    }
}

void EngineTest::WriteAsset(const std::string& fileName, const std::string& content) const {
    folder.Write(fileName, content);
}

void EngineTest::LoadScene(const std::string& objects, const std::string& name) const {
    WriteAsset("scenes/" + name + ".xml", "<Scene>" + objects + "</Scene>");
    Scenes::Load(name);
}

Object& EngineTest::Find(const std::string& path) {
    Object* found = Scenes::Find(path, Include::Inactive);
    if (!found) throw std::runtime_error("There is no object " + path);
    return *found;
}

std::vector<std::string> EngineTest::Take(Log::Level level) {
    const std::lock_guard lock(_logMutex);
    // Leaves an empty list behind, so each message is handed out once.
    return std::exchange(_logged[static_cast<int>(level)], {});
}

}  // namespace test
