#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Scores and costs come from content and compound through effects, so they stop at the limits instead of overflowing.

constexpr int Saturated(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int Sum(int a, int b) {
    return Saturated(std::int64_t{a} + b);
}

constexpr int Difference(int a, int b) {
    return Saturated(std::int64_t{a} - b);
}

constexpr int Product(int a, int b) {
    return Saturated(std::int64_t{a} * b);
}
