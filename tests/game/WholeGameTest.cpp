/*
 * Runs the game on a temporary data folder, either in this process or in forked children that end
 * without a shutdown. A run hands over to the next one through the files in that folder, so tests
 * can edit the store between runs. Log messages gather in two lists behind a mutex, and errors
 * that nobody took fail the test when it is destroyed. Earlier runs have to come before Start,
 * since a fork needs a process with one thread.
 */
#include "tests/game/WholeGameTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <regex>

#include "core/Currency/Currency.h"
#include "engine/data/Assets.h"
#include "engine/platform/Device.h"
#include "engine/store/Settings.h"
#include "tests/playtest/driver/Sight.h"

namespace test {

using engine::Log;
using engine::Settings;

WholeGameTest::WholeGameTest() {
    // Tests compare labels with English texts, which must not depend on the language of the
    // machine.
    engine::Device::Override().language = engine::SystemLanguage::English;
    Log::SetSink([this](Log::Level level, std::string_view message) {
        // Messages may come from threads of the game, and Take empties the same lists.
        const std::lock_guard lock(_logMutex);
        (level == Log::Level::Error ? _errors : _warnings).emplace_back(message);
    });
}

WholeGameTest::~WholeGameTest() {
    // The game ends first, so that errors from its shutdown still count. The sink goes last,
    // because it writes into this object.
    game.reset();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    Log::SetSink({});
}

playtest::Driver& WholeGameTest::Start(const std::string& scene) {
    return game.emplace(playtest::Options{.data = data->Path(), .scene = scene});
}

void WholeGameTest::InEarlierRun(const std::function<void()>& play) {
    // A child has only the thread that forks: a worker or a lock held by another would be lost, and the child hang.
    const auto threads = std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
    // A failed assertion leaves only this function: the run is skipped, and the calling test goes
    // on with a failure noted.
    ASSERT_EQ(threads, 1) << "an earlier run is forked from a process that has other threads";
    // Text still in the buffers would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // An exception must not leave this block, or the child would unwind into the test runner
        // and go on as a second copy of it.
        EXPECT_NO_THROW(play());
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        std::fflush(nullptr);
        // Leaving this way runs no destructors. The game gets no orderly end, and the data folder,
        // which the parent still needs, is not deleted. It flushes nothing either, hence the call
        // above.
        std::_Exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = -1;
    waitpid(child, &status, 0);
    // Zero means a normal exit with success. A child that died from a signal gives another value,
    // and a failed wait leaves the -1.
    EXPECT_EQ(status, 0) << "the earlier run failed";
}

void WholeGameTest::KillAtEveryFrame(const std::function<void()>& approach, const std::function<void()>& act,
                                     const std::function<bool()>& nextRun) {
    constexpr float kSecondsToSettle = 2;
    const TemporaryFolder remains;
    const auto folderOf = [&](int kill) { return fmt::format("{}/{}", remains.Path(), kill); };

    InEarlierRun([&] {
        std::map<std::string, std::string> last;
        int kills = 0;
        const auto keepRemains = [&] {
            auto files = StoreFiles();
            // A frame that changed no file adds no folder, so the folders are numbered 0, 1, 2
            // without gaps and neighbours differ.
            if (files != last) std::filesystem::copy(data->Path(), folderOf(kills++));
            last = std::move(files);
        };
        approach();
        // Nothing has been kept yet, so this makes folder 0 from the state before the act. The
        // frame hook is set only afterwards, so that frames of the approach leave no folders.
        keepRemains();
        game->onFrame = keepRemains;
        act();
        game->Wait(kSecondsToSettle);
    });

    // The child's counter died with it, so the parent finds the end by looking for folders. With
    // folders 0 to 2, the act must be missing in 0 and done in 2, and may be either in 1. If the
    // act wrote nothing, folder 0 is first and last at once, and one of the two checks has to
    // fail.
    for (int kill = 0; std::filesystem::exists(folderOf(kill)); ++kill) {
        SCOPED_TRACE(fmt::format("killed after {} commits", kill));
        const bool isLast = !std::filesystem::exists(folderOf(kill + 1));
        // A new folder replaces the old one, so nothing that the previous run wrote can reach this
        // one.
        std::filesystem::copy(folderOf(kill), data.emplace().Path());
        InEarlierRun([&] {
            const bool isDone = nextRun();
            if (kill == 0) EXPECT_FALSE(isDone) << "the kills began too late";
            if (isLast) EXPECT_TRUE(isDone) << "it never reached the disk";
            EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
        });
    }
}

void WholeGameTest::SetUpReturningPlayer() {
    // This run makes the game write its first records, without which there would be nothing to
    // edit.
    InEarlierRun([this] { Start("Menu"); });
    EditStored("UserProfileData", R"("ftueStates":\{[^}]*\})", R"("ftueStates":{"0":true,"1":true,"2":true,"3":true})");
}

std::map<std::string, std::string> WholeGameTest::StoreFiles() const {
    std::map<std::string, std::string> files;
    for (const auto& file : std::filesystem::directory_iterator(data->Path())) {
        files[file.path().filename()] = engine::ReadFile(file.path());
    }
    return files;
}

std::string WholeGameTest::Stored(const std::string& key) const {
    // The store is opened here in the test's own process, so a game that Start began has to be
    // gone first.
    Settings::Open(data->Path());
    std::string text = Settings::GetString(key);
    Settings::Close();
    return text;
}

void WholeGameTest::Store(const std::string& key, const std::string& text) const {
    Settings::Open(data->Path());
    Settings::SetString(key, text);
    Settings::Flush();
    Settings::Close();
}

void WholeGameTest::EditStored(const std::string& key, const std::string& pattern,
                               const std::string& replacement) const {
    const std::string text = Stored(key);
    const std::regex expression(pattern);
    // Without a match the replacement would hand back the text unchanged, and the test would go on
    // with a record that it believes edited.
    ASSERT_TRUE(std::regex_search(text, expression)) << pattern << " is not in " << text;
    Store(key, std::regex_replace(text, expression, replacement));
}

bool WholeGameTest::Shows(const std::string& name) {
    return playtest::Sight::FindShowing(name) != nullptr;
}

std::string WholeGameTest::TextOf(const std::string& name) {
    const auto text = playtest::Sight::TextOf(name);
    if (!text) throw playtest::Failure(name + " does not show");
    return *text;
}

int WholeGameTest::Coins() {
    return Currency::GetCurrency(CurrencyType::SC).Result();
}

std::vector<std::string> WholeGameTest::Take(std::vector<std::string>& messages) {
    const std::lock_guard lock(_logMutex);
    // Taken messages leave the list, so an error that a test expects no longer fails it at the
    // end.
    return std::exchange(messages, {});
}

}  // namespace test
