#include "engine/store/SettingsFile.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>

#include "engine/base/Log.h"

namespace engine {
namespace {

using Cause = StoreError::Cause;

/// The one layout the game writes: anything else would take its writes into rows it never reads again.
constexpr std::string_view kTable = "CREATE TABLE settings(key TEXT PRIMARY KEY, value)";
constexpr std::string_view kTableIndex = "sqlite_autoindex_settings_1";

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

int Bind(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), nullptr, SQLITE_UTF8);
}

int Bind(sqlite3_stmt* statement, int index, long long number) {
    return sqlite3_bind_int64(statement, index, number);
}

int Bind(sqlite3_stmt* statement, int index, double number) {
    return sqlite3_bind_double(statement, index, number);
}

/// The mark as the file itself holds it, without its log: the big-endian number at byte 60 of its header.
std::optional<std::int32_t> MarkInFile(const std::string& file) {
    std::array<unsigned char, 100> header{};
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    if (std::string_view(reinterpret_cast<const char*>(header.data()), 16) !=
        std::string_view("SQLite format 3\0", 16)) {
        return std::nullopt;
    }
    const auto mark = (std::uint32_t{header[60]} << 24) | (std::uint32_t{header[61]} << 16) |
                      (std::uint32_t{header[62]} << 8) | std::uint32_t{header[63]};
    return static_cast<std::int32_t>(mark);
}

bool HasLog(const std::string& log) {
    std::error_code error;
    return std::filesystem::file_size(log, error) > 0 && !error;
}

/// Keeps the log under a name of its own, so that nothing is lost and the file opens without it.
std::string SetAside(const std::string& log) {
    std::string aside = log + ".foreign";
    for (int n = 2; std::filesystem::exists(aside); ++n) aside = fmt::format("{}.foreign-{}", log, n);
    std::filesystem::rename(log, aside);
    return aside;
}

std::int32_t NewMark(std::int32_t old) {
    std::random_device source;
    std::int32_t mark = 0;
    while (mark == 0 || mark == old) mark = static_cast<std::int32_t>(source());
    return mark;
}

}  // namespace

SettingsFile::SettingsFile(const std::string& folder)
    : _file(Settings::FileIn(folder)), _database(nullptr, &sqlite3_close) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Fail(Cause::Unwritable, error.message());

    // A log goes with the file it was written beside. Laid over a backup put back in that file's place, it would
    // bring back what the backup was to undo, or mix pages of the two.
    const std::string log = _file + "-wal";
    const std::optional<std::int32_t> markInFile = MarkInFile(_file);
    Connect();
    if (HasLog(log) && ReadMark() != markInFile) {
        _database.reset();
        const std::string aside = SetAside(log);
        Log::Warning("The log beside {} belongs to another copy of it, and is kept as {}", _file, aside);
        Connect();
    }

    const Statement check = Prepare("PRAGMA integrity_check(1)");
    if (!Step(check) || TextAt(check.get(), 0) != "ok") Fail(Cause::Damaged, "it is damaged");
    Require(sqlite3_reset(check.get()));
    RequireOwnLayout();

    Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL");
    Execute("BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value); COMMIT");
    _mark = ReadMark();
    Remark();
    Require(sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr));
}

void SettingsFile::Connect() {
    sqlite3* database = nullptr;
    const int opened = sqlite3_open_v2(_file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    _database.reset(database);
    Require(opened);
    if (sqlite3_db_readonly(database, "main") != 0) Fail(Cause::Unwritable, "it cannot be written");
    // Closing would otherwise merge the log of a killed game into a file that turned out to be damaged.
    Require(sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
    // The exclusive lock is what keeps a second copy of the game out. Taken before the log is first read, it also
    // keeps the log's index in memory, so no further file appears beside it.
    Execute("PRAGMA locking_mode=EXCLUSIVE");
}

std::int32_t SettingsFile::ReadMark() {
    const Statement mark = Prepare("PRAGMA user_version");
    Step(mark);
    return sqlite3_column_int(mark.get(), 0);
}

void SettingsFile::RequireOwnLayout() {
    const Statement objects = Prepare("SELECT type, name, sql FROM sqlite_master WHERE tbl_name = 'settings'");
    while (Step(objects)) {
        const std::string type = TextAt(objects.get(), 0);
        const bool isOwn = type == "table" ? TextAt(objects.get(), 2) == kTable
                                           : type == "index" && TextAt(objects.get(), 1) == kTableIndex;
        if (!isOwn) Fail(Cause::Damaged, "its table of settings is not laid out as the game's");
    }
}

void SettingsFile::Remark() {
    // Every commit writes the mark into the log, and from here on the file itself holds the new one. So the next
    // start can tell whether a log was written beside this very file. With no room on the disk the old mark stays.
    try {
        Execute("PRAGMA wal_checkpoint(TRUNCATE)");
        const std::int32_t mark = NewMark(_mark);
        Execute(fmt::format("BEGIN IMMEDIATE; PRAGMA user_version = {}; COMMIT", mark).c_str());
        _mark = mark;
        Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (const StoreError& error) {
        if (error.cause != Cause::Unwritable) throw;
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

SettingsFile::Values SettingsFile::ReadAll() {
    Values values;
    const Statement rows = Prepare("SELECT key, value FROM settings");
    while (Step(rows)) {
        Value& value = values[TextAt(rows.get(), 0)];
        switch (sqlite3_column_type(rows.get(), 1)) {
            case SQLITE_INTEGER: value = sqlite3_column_int64(rows.get(), 1); break;
            case SQLITE_FLOAT: value = sqlite3_column_double(rows.get(), 1); break;
            default: value = TextAt(rows.get(), 1);
        }
    }
    return values;
}

void SettingsFile::Write(const Values& values, const std::set<std::string>& changed) {
    try {
        Execute("BEGIN IMMEDIATE");
        for (const std::string& key : changed) {
            const auto entry = values.find(key);
            WriteKey(key, entry == values.end() ? nullptr : &entry->second);
        }
        Execute(fmt::format("PRAGMA user_version = {}", _mark).c_str());
        Execute("COMMIT");
    } catch (const StoreError&) {
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SettingsFile::WriteKey(const std::string& key, const Value* value) {
    const Statement statement =
        Prepare(value ? "INSERT OR REPLACE INTO settings VALUES(?, ?)" : "DELETE FROM settings WHERE key = ?");
    Require(Bind(statement.get(), 1, key));
    if (value) Require(std::visit([&](const auto& held) { return Bind(statement.get(), 2, held); }, *value));
    Step(statement);
}

SettingsFile::Statement SettingsFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Require(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
    return {statement, &sqlite3_finalize};
}

void SettingsFile::Execute(const char* sql) {
    Require(sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr));
}

bool SettingsFile::Step(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) Require(result);
    return result == SQLITE_ROW;
}

void SettingsFile::Require(int result) const {
    switch (result) {
        case SQLITE_OK: return;
        case SQLITE_BUSY: Fail(Cause::InUse, "another copy of the game is using it");
        case SQLITE_ERROR:
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: Fail(Cause::Damaged, sqlite3_errstr(result));
        default: Fail(Cause::Unwritable, sqlite3_errstr(result));
    }
}

void SettingsFile::Fail(Cause cause, const std::string& reason) const {
    throw StoreError(cause, fmt::format("Cannot keep progress in {}: {}", _file, reason));
}

}  // namespace engine
