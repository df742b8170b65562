/*
 * Lays out one dot per stage along a bar and fills the bar up to the current one. `Reset` has to
 * come first, because the number of slots it makes sets the spacing and the valid bar positions.
 * `CreateEnemyDot` then picks a prefab, places its copy and stores it in its slot.
 */
#include "game/Campaign/UI/CampaignProgressBar.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Template.h"
#include "engine/ui/drawing/Image.h"
#include "game/Campaign/UI/EnemyBarDot.h"

namespace _Project::Screens::Campaign {
namespace {

// Being a boss matters only while undefeated; current and defeated dots serve both kinds.
bool Suits(const EnemyBarDot& dot, const CampaignNodeModel& model) {
    return dot.State() == model.State() && (dot.State() != EnemyState::Undefeated || dot.IsBoss() == model.isBoss);
}

}  // namespace

void CampaignProgressBar::Describe(engine::Type<CampaignProgressBar>& type) {
    type.Field("_horizontalDotsMarging", &CampaignProgressBar::_horizontalDotsMarging);
    type.Field("_progressImage", &CampaignProgressBar::_progressImage).Required();
    type.Field("_enemyDotsPrefabs", &CampaignProgressBar::_enemyDotsPrefabs);
}

void CampaignProgressBar::Reset(int n) {
    for (const auto& dot : _enemiesDots) {
        if (dot) dot->Owner().Destroy();
    }
    _enemiesDots.assign(n, nullptr);
}

EnemyBarDot& CampaignProgressBar::CreateEnemyDot(const CampaignNodeModel& model) {
    const float position = GetDotPercentage(model.enemyBarId);
    EnemyBarDot& dot = InstantiateDotFor(model);
    dot.Initialize(model.enemyId, position);
    // `at` throws when the position is outside the slots made by `Reset`.
    _enemiesDots.at(model.enemyBarId) = &dot;
    if (dot.State() == EnemyState::Current) SetBarPercentage(position);
    return dot;
}

EnemyBarDot& CampaignProgressBar::InstantiateDotFor(const CampaignNodeModel& model) {
    for (const auto& prefab : _enemyDotsPrefabs) {
        // Reads the prefab's sample, so nothing is created until one suits; the first match wins.
        if (Suits(prefab->Sample()->Require<EnemyBarDot>(), model))
            return engine::Instantiate<EnemyBarDot>(prefab, &Owner());
    }
    throw std::logic_error("_enemyDotsPrefabs has no dot for stage " + std::to_string(model.enemyId + 1));
}

float CampaignProgressBar::GetDotPercentage(int enemyBarId) const {
    // The half puts each dot mid-slot: with 5 slots, dot 0 is at 0.1 before margins.
    return ApplyPercentageMargin((static_cast<float>(enemyBarId) + 0.5f) / static_cast<float>(_enemiesDots.size()));
}

void CampaignProgressBar::SetBarPercentage(float p) {
    _progressImage->fillAmount = std::clamp(p, 0.f, 1.f);
}

float CampaignProgressBar::ApplyPercentageMargin(float p) const {
    const float left = _horizontalDotsMarging.x;
    const float right = _horizontalDotsMarging.y;
    // Margins of 0.1 and 0.2 take 0.5 to 0.1 + 0.5 * 0.7 = 0.45.
    return left + std::clamp(p, 0.f, 1.f) * (1 - right - left);
}

}  // namespace _Project::Screens::Campaign
