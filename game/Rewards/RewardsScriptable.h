/*
 * Holds the one amount that `EndGameController` both pays out and shows.
 */
#pragma once

#include "engine/data/Asset.h"

/// What a won match pays.
class RewardsScriptable final : public engine::Asset {
public:
    static void Describe(engine::Type<RewardsScriptable>& type);

    int GoldPerMatch() const { return _goldPerMatch; }

private:
    int _goldPerMatch = 100;
};
