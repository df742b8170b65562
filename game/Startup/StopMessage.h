#pragma once

#include <string>

/// The words of the message box that says why the game stopped, in the player's language when the texts can be read.
class StopMessage {
public:
    /// `reason` names what went wrong, and where.
    static std::string Words(const std::string& reason);
};
