#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "match/Cards/CardScriptable.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

class CardDisplay;

namespace _Project::Screens::OpenCardPackage {

class OpenPackageController;

/// The screen that opens a fresh pack each time it is shown, and then reveals the card.
class OpenPackageScreen final : public engine::Behaviour {
public:
    static constexpr std::string_view PACKAGE_ANIMATION_NAME = "[Animation] Open card package";

    static void Describe(engine::Type<OpenPackageScreen>& type);

    // Not called by the game; kept on purpose.
    const CardPtr& CardData() const { return _cardData; }
    void SetCardData(CardPtr card) { _cardData = std::move(card); }
    // Not called by the game; kept on purpose.
    void SetCard(CardPtr card) { SetCardData(std::move(card)); }

    void LoadOpenPackageAnimation();
    void UnloadOpenPackageAnimation();

private:
    void OnCreate() override;
    void OnEnable() override { LoadOpenPackageAnimation(); }
    void OnDisable() override { UnloadOpenPackageAnimation(); }

    void OpenAnimationFinished();

    engine::Ref<engine::Animator> _uiAnimator;
    engine::Ref<CardDisplay> _cardDisplay;
    CardPtr _cardData;
    std::vector<engine::Ref<engine::Button>> _exitScreenButtons;
    engine::Vec3 _packagePosition{0};
    /// In degrees.
    engine::Vec3 _packageRotation{0};
    engine::Ref<OpenPackageController> _openPackageAnimation;
};

}  // namespace _Project::Screens::OpenCardPackage
