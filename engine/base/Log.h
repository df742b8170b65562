#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// The game's log. Any thread may write to it.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, format, fmt::make_format_args(args...));
    }

    /// Logs a caught exception as an error. A cancelled task is not a failure and stays silent.
    static void Exception(const std::exception_ptr& error) noexcept;

    /// Runs `work` and logs what it throws, so that the caller can go on.
    template <class Work>
    static void Guard(Work&& work) noexcept {
        try {
            work();
        } catch (...) {
            Exception(std::current_exception());
        }
    }

    /// Sends messages to `sink`; an empty one restores the standard error stream.
    static void SetSink(Sink sink);
    /// Drops messages below `level` before they are formatted.
    static void SetThreshold(Level level);
    static int ErrorCount();

private:
    static void Write(Level level, fmt::string_view format, fmt::format_args args);
};

/// Ends a task whose owner was destroyed, and the tasks that wait for it.
class Cancelled : public std::exception {
public:
    const char* what() const noexcept override { return "cancelled"; }
};

std::string MessageOf(const std::exception_ptr& error);

}  // namespace engine
