#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "engine/store/Settings.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The SQLite file behind `Settings`. Every failure throws `StoreError`.
class SettingsFile {
public:
    using Value = std::variant<std::string, long long, double>;
    using Values = std::map<std::string, Value, std::less<>>;

    explicit SettingsFile(const std::string& folder);

    Values ReadAll();
    /// Stores, in one transaction, the `changed` keys of `values`, and deletes those it lacks.
    void Write(const Values& values, const std::set<std::string>& changed);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    void Connect();
    /// A number that the file and each commit of its log carry, new at each start.
    std::int32_t ReadMark();
    void RequireOwnLayout();
    void Remark();

    Statement Prepare(const char* sql);
    void Execute(const char* sql);
    bool Step(const Statement& statement);
    void WriteKey(const std::string& key, const Value* value);
    void Require(int result) const;
    [[noreturn]] void Fail(StoreError::Cause cause, const std::string& reason) const;

    std::string _file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
    std::int32_t _mark = 0;
};

}  // namespace engine
