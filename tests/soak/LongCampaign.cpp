#include <fmt/core.h>

#include <algorithm>
#include <span>
#include <vector>

#include "engine/base/Log.h"
#include "match/Campaign/CampaignManager.h"
#include "tests/playtest/driver/Campaign.h"
#include "tests/playtest/driver/Driver.h"
#include "tests/soak/Census.h"
#include "tests/soak/Soak.h"

namespace soak {
namespace {

constexpr int kFewestMatches = 40;
constexpr float kSecondsToComeToRest = 10;

struct Figure {
    const char* name;
    int Census::*member;
    int allowedGrowth = 0;
};

// The campaign's record gains a number for each rival beaten, and the allocator's own caches fill slowly.
constexpr Figure kFigures[] = {{"objects", &Census::objects},
                               {"handlers", &Census::handlers},
                               {"unfinished tasks", &Census::unfinishedTasks},
                               {"heap kilobytes", &Census::heapKilobytes, 32}};

/// The figures vary a little with the stage that the campaign screen shows, and the first quarter of a run fills the
/// caches. So a figure has grown when even its least in the last quarter is above its most in the second.
void RequireNoGrowth(std::span<const Census> history, const Figure& figure) {
    const std::size_t quarter = history.size() / 4;
    const int early = std::ranges::max(history.subspan(quarter, quarter), {}, figure.member).*figure.member;
    const int late = std::ranges::min(history.last(quarter), {}, figure.member).*figure.member;
    fmt::print("{}: at most {} in the second quarter, at least {} in the last, {} at the end\n", figure.name, early,
               late, history.back().*figure.member);
    if (late > early + figure.allowedGrowth) engine::Log::Error("The {} grew from {} to {}", figure.name, early, late);
}

}  // namespace

void LongCampaign(int matches, std::uint64_t seed) {
    if (matches < kFewestMatches)
        throw playtest::Failure(fmt::format("growth only shows in {} matches", kFewestMatches));
    playtest::Driver driver({.seed = seed});
    std::vector<Census> history(matches);
    for (Census& census : history) {
        playtest::PlayCampaign(driver, 1);
        driver.Wait(kSecondsToComeToRest);
        census = Census::Take();
    }
    fmt::print("{} matches, {} won\n", matches, CampaignManager::Instance->Progress().FinishedMatches);
    for (const Figure& figure : kFigures) RequireNoGrowth(history, figure);
}

}  // namespace soak
