#pragma once

#include <span>
#include <string>

namespace playtest {

class Driver;

/// Makes that many random gestures and focus changes, mostly on pressable things. It leaves the focus on.
/// It does not aim at the buttons named in `shunned`.
void PlayMonkey(Driver& driver, int gestures, std::span<const std::string> shunned = {});

}  // namespace playtest
