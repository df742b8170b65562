#include "engine/store/SettingsFile.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <filesystem>

namespace engine {
namespace {

using Cause = StoreError::Cause;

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

}  // namespace

SettingsFile::SettingsFile(const std::string& folder)
    : _file(Settings::FileIn(folder)), _database(nullptr, &sqlite3_close) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Fail(Cause::Unwritable, error.message());

    sqlite3* database = nullptr;
    const int opened = sqlite3_open_v2(_file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    _database.reset(database);
    Require(opened);
    if (sqlite3_db_readonly(database, "main") != 0) Fail(Cause::Unwritable, "it cannot be written");
    // Closing would otherwise merge the log of a killed game into a file that turned out to be damaged.
    Require(sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));

    // The exclusive lock is what keeps a second copy of the game out.
    Execute("PRAGMA locking_mode=EXCLUSIVE");
    const Statement check = Prepare("PRAGMA integrity_check(1)");
    if (!Step(check) || TextAt(check.get(), 0) != "ok") Fail(Cause::Damaged, "it is damaged");
    Require(sqlite3_reset(check.get()));

    Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL");
    Execute("BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value); COMMIT");
    Require(sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr));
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
