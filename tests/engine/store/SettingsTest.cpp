/*
 * Checks that settings are committed frame by frame and survive a kill, and that files which
 * cannot be used are refused untouched. The fixture opens a store in a temporary folder, and
 * Restart opens it again without closing it first. The damage tests copy the database and its
 * write-ahead log as bytes, put altered copies back and compare after a failed opening. That order
 * matters, because SQLite folds the log into the database and deletes it when the last connection
 * closes normally.
 */
#include "engine/store/Settings.h"

#include <sqlite3.h>

#include <filesystem>

#include "engine/data/Assets.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FullDisk.h"

namespace {

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SettingsTest : public test::EngineTest {
protected:
    SettingsTest() { Settings::Open(data); }
    ~SettingsTest() override { Settings::Close(); }

    /// What the next start would find if the game died now.
    void Restart() const { Settings::Open(data); }

    // Declared before the file name, which is built from it; members are initialised in this
    // order.
    const std::string data = folder.Path() + "/data";
    const std::string file = data + "/settings.db";
};

TEST_F(SettingsTest, AFramesWritesSurviveARestartOnceTheFrameHasEnded) {
    // The explicit length keeps the zero byte and the byte after it, which is not valid UTF-8. The
    // quote would end an SQL text if the key were pasted into a statement.
    const std::string awkward("a'); DROP TABLE settings;\0\xFF", 27);
    Settings::SetString(awkward, awkward);
    Settings::SetString("digits", "12");
    Settings::SetInt("coins", -7);
    Settings::SetFloat("volume", 1);
    Settings::SetInt("gone", 1);
    Step();
    Settings::DeleteKey("gone");
    Step();
    // No frame ends after this write, so the restart finds -7.
    Settings::SetInt("coins", 99);
    Restart();

    EXPECT_EQ(Settings::GetString(awkward), awkward);
    EXPECT_EQ(Settings::GetString("digits"), "12");
    // Text is not converted to a number, even when it looks like one: the default comes back.
    EXPECT_EQ(Settings::GetInt("digits", 5), 5);
    EXPECT_EQ(Settings::GetInt("coins"), -7);
    EXPECT_EQ(Settings::GetFloat("volume"), 1);
    EXPECT_FALSE(Settings::HasKey("gone"));
}

// While the guard lives, neither Flush nor the end of a frame commits, so charge and goods are
// stored together or not at all. Without a frame after the guard, both are lost. That round comes
// first because the other leaves both keys in the file.
TEST_F(SettingsTest, AGuardJoinsWritesAcrossFramesAndFlushes) {
    for (const bool diesMidway : {true, false}) {
        {
            const CommitGuard guard;
            Settings::SetInt("charge", 1);
            Settings::Flush();
            Step(3);
            Settings::SetInt("goods", 1);
        }
        if (!diesMidway) Step();
        Restart();
        EXPECT_EQ(Settings::HasKey("charge"), !diesMidway);
        EXPECT_EQ(Settings::HasKey("goods"), !diesMidway);
    }
}

TEST_F(SettingsTest, ADamagedFileIsNamedAndLeftAsItIs) {
    // Long enough to spread over several pages, so there is something to damage behind the first.
    Settings::SetString("profile", std::string(20000, 'x'));
    Step();
    Settings::Close();
    const std::string sound = ReadFile(file);

    // One file has no valid header, one breaks off inside a page, and one has a sound first page
    // followed by rubbish.
    for (const std::string& damaged : {std::string(4096, 'g'), sound.substr(0, 9000),
                                       sound.substr(0, 4096) + std::string(sound.size() - 4096, 'g')}) {
        folder.Write("data/settings.db", damaged);
        EXPECT_THAT([&] { Restart(); }, ThrowsMessage<StoreError>(HasSubstr(file)));
        EXPECT_TRUE(ReadFile(file) == damaged);
    }
}

TEST_F(SettingsTest, TheLogOfAKilledGameIsNotMergedIntoADamagedFile) {
    Settings::SetString("profile", std::string(20000, 'x'));
    Step();
    // Reopening moves the profile from the log into the database, which must be longer than 12288
    // bytes for the cut below. The log then holds the newer coins.
    Restart();
    Settings::SetInt("coins", 5);
    Step();
    const std::string log = ReadFile(file + "-wal");
    const std::string sound = ReadFile(file);
    const std::string damaged = sound.substr(0, 12288) + std::string(sound.size() - 12288, 'g');
    Settings::Close();

    folder.Write("data/settings.db", damaged);
    folder.Write("data/settings.db-wal", log);
    // The check has to come before SQLite replays the log, or both files would change.
    EXPECT_THROW(Restart(), StoreError);
    EXPECT_TRUE(ReadFile(file) == damaged);
    EXPECT_TRUE(ReadFile(file + "-wal") == log);
}

// Each layout differs in one respect: column order, an additional column, a typed value column, no
// primary key, or a trigger. A TEXT column would store 50 as text, which GetInt does not accept,
// and the trigger would silently keep rows that are deleted.
TEST_F(SettingsTest, ATableLaidOutOtherwiseIsRefusedAsDamagedAndLeftAsItIs) {
    Settings::Close();
    for (const std::string layout : {
             "CREATE TABLE settings(value, key TEXT PRIMARY KEY)",
             "CREATE TABLE settings(key TEXT PRIMARY KEY, value, note)",
             "CREATE TABLE settings(key TEXT PRIMARY KEY, value TEXT)",
             "CREATE TABLE settings(key TEXT, value)",
             "CREATE TABLE settings(key TEXT PRIMARY KEY, value);"
             "CREATE TRIGGER keep BEFORE DELETE ON settings BEGIN SELECT RAISE(IGNORE); END",
         }) {
        SCOPED_TRACE(layout);
        // Each round needs a new database, since CREATE TABLE fails if the table exists.
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
        const std::string sql = layout + "; INSERT INTO settings(key, value) VALUES('Currency_SC', 50)";
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
        const std::string foreign = ReadFile(file);

        EXPECT_THAT([&] { Restart(); }, ThrowsMessage<StoreError>(AllOf(HasSubstr(file), HasSubstr("laid out"))));
        EXPECT_TRUE(ReadFile(file) == foreign);
    }
}

// The log with 99 belongs to the database as it was when killed, so together they give 99. Beside
// the older backup it must not be replayed: it is renamed, a warning names it, and the backup's 10
// stands.
TEST_F(SettingsTest, ALogLeftBesideABackupIsSetAsideAndTheBackupOpens) {
    Settings::SetInt("coins", 10);
    Step();
    Settings::Close();
    const std::string backup = ReadFile(file);
    Restart();
    Settings::SetInt("coins", 99);
    Step();
    // What a kill now would leave.
    const std::string killed = ReadFile(file);
    const std::string log = ReadFile(file + "-wal");
    Settings::Close();

    // The matching pair comes first because the renamed log of the other round would stay in the
    // folder.
    for (const bool isBackupPutBack : {false, true}) {
        SCOPED_TRACE(isBackupPutBack);
        folder.Write("data/settings.db", isBackupPutBack ? backup : killed);
        folder.Write("data/settings.db-wal", log);
        Restart();
        EXPECT_EQ(Settings::GetInt("coins"), isBackupPutBack ? 10 : 99);
        EXPECT_EQ(std::filesystem::exists(file + "-wal.foreign"), isBackupPutBack);
        if (isBackupPutBack) {
            EXPECT_TRUE(ReadFile(file + "-wal.foreign") == log);
            EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr(file + "-wal.foreign")));
        }
        // Setting the log aside must leave a store that can still be written and reopened.
        Settings::SetInt("coins", 5);
        Step();
        Restart();
        EXPECT_EQ(Settings::GetInt("coins"), 5);
        Settings::Close();
    }
}

// The profile is larger than the disk allows, so it cannot be written while the limit holds. The
// whole wait gives one error and one change to not writable. Once there is room the pending write
// goes through without being set again.
TEST_F(SettingsTest, OnAFullDiskWritesWaitInMemoryUntilThereIsRoom) {
    std::vector<bool> changes;
    Settings::WritableChanged.Add(this, [&](bool writable) { changes.push_back(writable); });
    {
        const test::FullDisk disk(40000);
        Settings::SetString("profile", std::string(100000, 'x'));
        Wait(3);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(file)));

    Wait(2);
    EXPECT_THAT(changes, ElementsAre(false, true));
    Restart();
    EXPECT_EQ(Settings::GetString("profile").size(), 100000U);
}

}  // namespace
