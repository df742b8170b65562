#pragma once

#include <string_view>

namespace fuzz {

/// Gives any bytes to one of the game's readers, and answers whether it accepted them. A reader may refuse its input;
/// a target throws when it does so in another way than it promises, or when what it accepted cannot be used.
using Target = bool (*)(std::string_view bytes);

/// Sets the process up and answers the target whose inputs are in `tests/fuzz/corpus/NAME`. Call it once.
Target Prepare(std::string_view name);

}  // namespace fuzz
