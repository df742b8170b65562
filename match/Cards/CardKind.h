#pragma once

#include <algorithm>

#include "match/Cards/CardScriptable.h"

/// Whether both are cards, and share their base identifier.
inline bool IsSameKind(const CardPtr& a, const CardPtr& b) {
    return a && b && a->baseID() == b->baseID();
}

inline bool ContainsKind(const CardList& cards, const CardPtr& kind) {
    return std::any_of(cards.begin(), cards.end(), [&](const CardPtr& card) { return IsSameKind(card, kind); });
}
