#pragma once

#include <cstdint>
#include <utility>

/// A balance plus a change, worked out in a range that cannot overflow.
class BalanceSum {
public:
    BalanceSum(int balance, int change) : _exact(std::int64_t{balance} + change) {}

    bool Overflows() const { return !std::in_range<int>(_exact); }
    bool IsNegative() const { return _exact < 0; }
    bool IsValidBalance() const { return !Overflows() && !IsNegative(); }
    /// Wrapped around when it overflows.
    int Value() const { return static_cast<int>(_exact); }

private:
    std::int64_t _exact;
};
