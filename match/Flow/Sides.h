/*
 * Helpers for code that treats both sides alike: they turn a side into its opponent, two numbers
 * into a winner, and a side into its own slot of a pair.
 */
#pragma once

#include "core/Events/GameEvents.h"

constexpr PlayerType OpponentOf(PlayerType side) {
    return side == PlayerType::Player ? PlayerType::Rival : PlayerType::Player;
}

// Equal numbers give Draw: 3 and 5 give Rival, 4 and 4 give Draw.
constexpr MatchWinner HigherOf(int player, int rival) {
    return player > rival ? MatchWinner::Player : rival > player ? MatchWinner::Rival : MatchWinner::Draw;
}

/// One `T` for each side of the match.
template <class T>
struct PerSide {
    // The braces zero plain numbers and keep a struct's own defaults.
    T player{};
    T rival{};

    T& operator[](PlayerType side) { return side == PlayerType::Player ? player : rival; }
    const T& operator[](PlayerType side) const { return side == PlayerType::Player ? player : rival; }
};
