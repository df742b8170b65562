#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/Event.h"

namespace engine {

/// The store cannot be used. The message names the file.
class StoreError : public std::runtime_error {
public:
    enum class Cause { InUse, Damaged, Unwritable };

    StoreError(Cause cause, const std::string& message) : std::runtime_error(message), cause(cause) {}

    Cause cause;
};

/// The device's key-value settings store. A frame's writes reach the disk together at its end. Main thread only.
/// Until `Open` it lives in memory alone.
class Settings {
public:
    /// Raised with false when a commit first fails (a full disk), and with true when one succeeds again.
    /// Meanwhile the writes stay in memory and are tried again.
    static inline Event<bool> WritableChanged;

    /// Opens the store in `folder`, making both if need be, and locks it against other copies of the game.
    /// Throws `StoreError` when it is unreadable, unwritable or in use, and then leaves the file as it was.
    static void Open(const std::string& folder);
    /// Forgets what was not committed.
    static void Close();

    /// The file that `Open` uses in that folder.
    static std::string FileIn(const std::string& folder);

    static bool HasKey(std::string_view key);
    /// A key that is absent, or holds another kind of value, answers `fallback`.
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void DeleteKey(std::string_view key);

    /// Commits now, unless a `CommitGuard` holds commits back.
    static void Flush();
    static bool IsWritable();

private:
    friend class FrameLoop;
    static void EndFrame();
};

/// Holds commits back while it lives, so that writes made over several frames reach the disk together or not at all.
class CommitGuard {
public:
    CommitGuard();
    CommitGuard(const CommitGuard&) = delete;
    CommitGuard& operator=(const CommitGuard&) = delete;
    ~CommitGuard();
};

}  // namespace engine
