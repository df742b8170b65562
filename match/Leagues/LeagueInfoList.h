/*
 * Holds the leagues as shared assets in their authored order; nothing here sorts them, so data
 * must keep it.
 */
#pragma once

#include <memory>
#include <vector>

#include "match/Leagues/LeagueInfo.h"

/// Every league, lowest first.
class LeagueInfoList final : public engine::Asset {
public:
    static void Describe(engine::Type<LeagueInfoList>& type);

    const std::vector<std::shared_ptr<LeagueInfo>>& Leagues() const { return _leagues; }

private:
    std::vector<std::shared_ptr<LeagueInfo>> _leagues;
};
