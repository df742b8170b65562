#pragma once

#include "engine/data/Asset.h"

/// The limits of deck building.
class DecksConfigScriptable final : public engine::Asset {
public:
    static void Describe(engine::Type<DecksConfigScriptable>& type);

    /// How many cards a deck must hold.
    int maxDeckCount = 12;
    int unlockedDeckSlots = 2;
};
