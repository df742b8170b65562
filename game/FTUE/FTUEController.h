#pragma once

#include <map>
#include <memory>

#include "engine/scene/Behaviour.h"
#include "game/FTUE/FTUESettingsScriptable.h"

/// Shows each tutorial popup once, and unlocks its tab in the help popup. It lives across scenes.
class FTUEController final : public engine::Singleton<FTUEController> {
public:
    static void Describe(engine::Type<FTUEController>& type);

    /// The gameplay tutorial stops time; the match's scene starts it again when the popup closes.
    void ShowFTUE(FTUE ftue);
    // Not called by the game; kept on purpose.
    /// Null for a kind without an entry.
    std::shared_ptr<Kestrin::UIState> GetStateByEnum(FTUE ftue) const;
    // Not called by the game; kept on purpose.
    /// -1 for a kind without an entry.
    int GetIndexByEnum(FTUE ftue) const;
    void LoadFTUE();
    /// Makes the header's help button open on the pages of that kind.
    void UpdateHeaderInfoButton(FTUE ftue);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { LoadFTUE(); }

    void UnlockSeenTabs() const;

    /// By tutorial key, whether its popup has been seen.
    std::map<int, bool> _ftueStates;
    std::shared_ptr<FTUESettingsScriptable> _ftueSettings;
    std::shared_ptr<Kestrin::UIState> _welcomeInfo;
    std::shared_ptr<Kestrin::UIState> _deckInfo;
    std::shared_ptr<Kestrin::UIState> _unlockablesInfo;
    std::shared_ptr<Kestrin::UIState> _gameplayInfo;
    /// The help popup itself.
    std::shared_ptr<Kestrin::UIState> _infoBase;
};
