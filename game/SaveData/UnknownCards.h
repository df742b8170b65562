#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

/// Stored card identifiers that name no card of this game (damaged, or of a card whose identifier changed), each with
/// its place in the stored list. They never reach play, and are written back as they were.
using UnknownCards = std::vector<std::pair<std::size_t, std::string>>;
