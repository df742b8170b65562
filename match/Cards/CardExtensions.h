#pragma once

#include "engine/base/Math.h"
#include "match/Cards/CardType.h"

class CardScriptable;

/// The colours by which cards are drawn. They are clear until the card database has been loaded.
class CardExtensions {
public:
    static engine::Color GetColor(CardType type);
    static engine::Color GetColor(const CardScriptable& card);
};
