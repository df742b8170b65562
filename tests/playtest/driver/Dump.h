#pragma once

#include <iosfwd>

namespace playtest {

/// Writes a JSON line for each visible UI object: `path`, `rect` (left, bottom, width and height in screen units),
/// `text`, `pressable` and `overflows`.
void Dump(std::ostream& output);

}  // namespace playtest
