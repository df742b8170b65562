#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"

namespace engine {
class Template;
}

class CampaignChapterShield;
class CampaignNodeUI;

namespace _Project::Screens::Campaign {

struct CampaignNodeModel;
class EnemyBarDot;

/// Puts each stage's rival on its dot, and a shield over the first stage of a chapter.
class EnemiesShieldCreator final : public engine::Behaviour {
public:
    static void Describe(engine::Type<EnemiesShieldCreator>& type);

    CampaignNodeUI& CreateEnemyShield(const CampaignNodeModel& model, EnemyBarDot& dot);
    CampaignChapterShield& CreateLeagueShield(const CampaignNodeModel& model);

private:
    std::shared_ptr<engine::Template> _commonEnemyPrefab;
    std::shared_ptr<engine::Template> _bossEnemyPrefab;
    std::shared_ptr<engine::Template> _leagueShield;
};

}  // namespace _Project::Screens::Campaign
