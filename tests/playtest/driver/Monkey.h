#pragma once

namespace playtest {

class Driver;

/// Makes that many random gestures and focus changes, mostly on pressable things. It leaves the focus on.
void PlayMonkey(Driver& driver, int gestures);

}  // namespace playtest
