#pragma once

#include "match/Cards/CardScriptable.h"

/// Whether both are cards, and share their base identifier.
inline bool IsSameKind(const CardPtr& a, const CardPtr& b) {
    return a && b && a->baseID() == b->baseID();
}
