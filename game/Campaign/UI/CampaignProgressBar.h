#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class Image;
class Template;
}  // namespace engine

namespace _Project::Screens::Campaign {

struct CampaignNodeModel;
class EnemyBarDot;

/// The bar under the path: a dot for each stage shown, and filled up to the current one.
class CampaignProgressBar final : public engine::Behaviour {
public:
    static void Describe(engine::Type<CampaignProgressBar>& type);

    /// Clears the bar and makes room for `n` dots.
    void Reset(int n);
    /// Throws when no template has the look that the stage needs.
    EnemyBarDot& CreateEnemyDot(const CampaignNodeModel& model);
    /// Where a dot lies, as a fraction of the bar's width.
    float GetDotPercentage(int enemyBarId) const;
    void SetBarPercentage(float p);
    /// Maps 0 to 1 onto the stretch between the margins.
    float ApplyPercentageMargin(float p) const;

private:
    EnemyBarDot& InstantiateDotFor(const CampaignNodeModel& model);

    /// The left and the right margin, as fractions of the bar's width.
    engine::Vec2 _horizontalDotsMarging{0};
    engine::Ref<engine::Image> _progressImage;
    std::vector<std::shared_ptr<engine::Template>> _enemyDotsPrefabs;
    std::vector<engine::Ref<EnemyBarDot>> _enemiesDots;
};

}  // namespace _Project::Screens::Campaign
