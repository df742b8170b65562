#pragma once

#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {
class Button;
class Image;
class Label;
class Material;
}  // namespace engine

class LeagueInfo;

// Not called by the game; kept on purpose.
/// One league's card on the league screen. Its labels and its bar are optional.
class LeagueSelectionPanel final : public engine::Behaviour {
public:
    static void Describe(engine::Type<LeagueSelectionPanel>& type);

    void SetData(std::shared_ptr<::LeagueInfo> info, bool isUnlocked);
    void UpdateUI();
    /// Shows the card as unlocked, and leaves the profile alone.
    void UnlockCheat();

    const engine::Ref<engine::Button>& EnterLeagueButton() const { return _enterLeagueButton; }
    const engine::Ref<engine::Image>& Logo() const { return _logo; }
    const engine::Ref<engine::Label>& EnterLeagueText() const { return _enterLeagueText; }
    const engine::Ref<engine::Image>& CoinImage() const { return _coinImage; }
    const engine::Ref<engine::Button>& UnlockButton() const { return _unlockButton; }
    const std::shared_ptr<::LeagueInfo>& LeagueInfo() const { return _leagueInfo; }

private:
    void OnDestroy() override;

    engine::Ref<engine::Image> _logo;
    std::shared_ptr<engine::Material> _grayScaleMaterial;
    bool _isUnlocked = false;
    engine::Ref<engine::Object> lockedObj;
    engine::Ref<engine::Label> _trophyRequirement;
    engine::Ref<engine::Object> unlockedObj;
    engine::Ref<engine::Image> _progressionBar;
    engine::Ref<engine::Label> _progressionLabel;
    engine::Ref<engine::Label> _winScore;
    engine::Ref<engine::Label> _lossScore;
    engine::Ref<engine::Label> _prizeValue;
    engine::Ref<engine::Button> _enterLeagueButton;
    engine::Ref<engine::Label> _enterLeagueEntryFeeValue;
    engine::Ref<engine::Label> _enterLeagueText;
    engine::Ref<engine::Label> _leagueNameText;
    engine::Ref<engine::Image> _coinImage;
    std::shared_ptr<::LeagueInfo> _leagueInfo;
    engine::Ref<engine::Button> _unlockButton;

    // Text keys that a template may set. Nothing reads them.
    std::string _leagueNumberKey;
    std::string _backKey;
    std::string _incompleteDeckKey;
    std::string _missingCardsKey;
    std::string _collectionKey;
};
