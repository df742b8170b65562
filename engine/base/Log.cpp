/*
 * Filters messages by level, formats them and hands them to the sink, or to standard error without
 * one. The threshold and the error count are atomic and read without the lock, while the mutex
 * guards the sink and keeps messages from overlapping.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

#include "engine/base/Immortal.h"

namespace engine {
namespace {

struct LogState {
    // Recursive, so that a sink which logs something itself does not deadlock on its own thread.
    std::recursive_mutex mutex;
    Log::Sink sink;
    std::atomic<Log::Level> threshold{Log::Level::Info};
    std::atomic<int> errors{0};
};

LogState& State() {
    return Immortal<LogState>();
}

}  // namespace

void Log::Write(Level level, fmt::string_view format, fmt::format_args args) {
    // Counts before formatting and delivery, so an error is counted even if one of those throws.
    if (level == Level::Error) ++State().errors;
    if (level < State().threshold) return;

    const std::string message = fmt::vformat(format, args);
    const std::lock_guard lock(State().mutex);
    if (State().sink) {
        State().sink(level, message);
        return;
    }
    constexpr const char* kLabels[] = {"info", "warning", "error"};
    // The labels are indexed by Level and must keep its order.
    std::fprintf(stderr, "%s: %s\n", kLabels[static_cast<int>(level)], message.c_str());
}

void Log::Exception(const std::exception_ptr& error) noexcept {
    try {
        std::rethrow_exception(error);
    } catch (const Cancelled&) {
        return;
    } catch (...) {
        // The message goes in as an argument, so braces inside it are not read as a format.
        Error("{}", MessageOf(error));
    }
}

void Log::SetSink(Sink sink) {
    const std::lock_guard lock(State().mutex);
    State().sink = std::move(sink);
}

void Log::SetThreshold(Level level) {
    State().threshold = level;
}

int Log::ErrorCount() {
    return State().errors;
}

std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace engine
