#pragma once

#include <cstdint>

// Long runs of the shipped game. Each prints its figures, and throws `playtest::Failure` or logs an error at a fault.
namespace soak {

/// Plays campaign matches, and fails if the game holds on to more and more.
void LongCampaign(int matches, std::uint64_t seed);

/// Makes random gestures, and fails if the way back to the menu is ever lost. With an even seed the player is rich.
void LongMonkey(int gestures, std::uint64_t seed);

}  // namespace soak
