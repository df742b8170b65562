/*
 * Answers settings from memory and commits the changed ones to a file. Setters touch only `values`
 * and note the key in `changed`; `EndFrame` then has `Flush` hand both to `SettingsFile` in one
 * write. A failed write clears `isWritable`, which spaces out the attempts that follow until one
 * succeeds.
 */
#include "engine/store/Settings.h"

#include <atomic>
#include <optional>
#include <utility>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/store/SettingsFile.h"

namespace engine {
namespace {

constexpr double kSecondsBetweenRetries = 1;

struct Store {
    std::optional<SettingsFile> file;
    SettingsFile::Values values;
    // Deleted keys are noted here too: one that is missing from `values` is deleted from the file.
    std::set<std::string> changed;
    bool isWritable = true;
    double lastAttempt = 0;
};

// A count, not a flag, so that guards may overlap; commits resume when the last is gone.
std::atomic<int> commitGuards = 0;

Store& TheStore() {
    return Immortal<Store>();
}

// The kind must match exactly: a number stored by `SetInt` is not found by `GetFloat`.
template <class Stored>
const Stored* Find(std::string_view key) {
    const auto entry = TheStore().values.find(key);
    return entry == TheStore().values.end() ? nullptr : std::get_if<Stored>(&entry->second);
}

void Set(std::string_view key, SettingsFile::Value value) {
    Store& store = TheStore();
    const auto entry = store.values.find(key);
    // Setting the same value again, even every frame, causes no commit.
    if (entry != store.values.end() && entry->second == value) return;
    store.values.insert_or_assign(std::string(key), std::move(value));
    store.changed.emplace(key);
}

void SetWritable(bool isWritable) {
    if (std::exchange(TheStore().isWritable, isWritable) == isWritable) return;
    Log::Guard([isWritable] { Settings::WritableChanged.Raise(isWritable); });
}

}  // namespace

void Settings::Open(const std::string& folder) {
    // Lets go of the old file and its lock first, as the same folder may be opened again. Values
    // set before `Open` are dropped as well.
    Close();
    SettingsFile file(folder);
    TheStore().values = file.ReadAll();
    TheStore().file = std::move(file);
}

void Settings::Close() {
    TheStore() = {};
}

std::string Settings::FileIn(const std::string& folder) {
    return folder + "/settings.db";
}

bool Settings::HasKey(std::string_view key) {
    return TheStore().values.contains(key);
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    const auto* text = Find<std::string>(key);
    return text ? *text : std::string(fallback);
}

int Settings::GetInt(std::string_view key, int fallback) {
    const auto* number = Find<long long>(key);
    // The store holds 64 bits, so a number such as 3000000000 answers `fallback` instead of being
    // cut down.
    return number && std::in_range<int>(*number) ? static_cast<int>(*number) : fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) {
    const auto* number = Find<double>(key);
    return number ? static_cast<float>(*number) : fallback;
}

void Settings::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Settings::SetInt(std::string_view key, int value) {
    Set(key, static_cast<long long>(value));
}

void Settings::SetFloat(std::string_view key, float value) {
    Set(key, static_cast<double>(value));
}

void Settings::DeleteKey(std::string_view key) {
    if (TheStore().values.erase(std::string(key)) > 0) TheStore().changed.emplace(key);
}

void Settings::Flush() {
    Store& store = TheStore();
    if (!store.file || store.changed.empty() || commitGuards > 0) return;
    // Taken before the write, so that a failed attempt also starts the wait in `EndFrame`.
    store.lastAttempt = Time::RealNow();
    try {
        store.file->Write(store.values, store.changed);
    } catch (const StoreError& error) {
        // Logged only for the first failure in a row, as `isWritable` is still true then.
        if (store.isWritable) Log::Error("{}", error.what());
        return SetWritable(false);
    }
    // Reached only after a successful write. After a failure the keys stay noted, and the next
    // attempt writes their newest values.
    store.changed.clear();
    SetWritable(true);
}

bool Settings::IsWritable() {
    return TheStore().isWritable;
}

void Settings::EndFrame() {
    // After a failure at 12.0 seconds, the next attempt comes at 13.0 or later. A direct call to
    // `Flush` doesn't wait.
    if (IsWritable() || Time::RealNow() >= TheStore().lastAttempt + kSecondsBetweenRetries) Flush();
}

CommitGuard::CommitGuard() {
    ++commitGuards;
}

CommitGuard::~CommitGuard() {
    --commitGuards;
}

}  // namespace engine
