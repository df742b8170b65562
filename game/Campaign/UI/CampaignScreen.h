#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace Kestrin {
class UIState;
}

namespace _Project::Screens::Campaign {

class CampaignProgressBar;
class EnemiesShieldCreator;

/// The screen before a match: the player, and the stretch of the path around the current stage.
class CampaignScreen final : public engine::Behaviour {
public:
    static void Describe(engine::Type<CampaignScreen>& type);

    static float AspectRatio();
    /// How many stages the screen has room for.
    static int EnemiesOnBar();
    /// The first stage shown, such that two lie ahead of the current one.
    static int GetInitialEnemyId(int currentEnemyId, int enemiesOnBar);

    /// The play button works once.
    void PlayGame();
    void OpenPromotionPopup();

private:
    void OnCreate() override;
    void OnEnable() override;

    void ShowPlayer();
    void ShowPath();

    engine::Ref<CampaignProgressBar> _progressBar;
    engine::Ref<EnemiesShieldCreator> _enemiesShieldCreator;
    engine::Ref<engine::Button> _playButton;
    std::shared_ptr<Kestrin::UIState> _promotionPopupUiState;
    engine::Ref<engine::Image> _charImage;
    engine::Ref<engine::Label> _charNameText;
    engine::Ref<engine::Label> _winStreakText;
    engine::Ref<engine::Label> _deckText;
};

}  // namespace _Project::Screens::Campaign
