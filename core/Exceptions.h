#pragma once

#include <stdexcept>
#include <string>
#include <utility>

/// What the record store, its back ends and the task bridge fault their tasks with.
struct ArgumentException : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

struct InvalidCastException : std::logic_error {
    using std::logic_error::logic_error;
};

struct InvalidOperationException : std::logic_error {
    using std::logic_error::logic_error;
};

struct NotSupportedException : std::logic_error {
    using std::logic_error::logic_error;
};

/// A stored text is not the record it should be. The message names the key; the text stays as it is.
struct UnreadableRecordException : std::runtime_error {
    UnreadableRecordException(std::string key, const std::string& reason)
        : std::runtime_error("The stored record " + key + " cannot be read: " + reason), key(std::move(key)) {}

    std::string key;
};
