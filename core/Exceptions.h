#pragma once

#include <stdexcept>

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
    using std::runtime_error::runtime_error;
};
