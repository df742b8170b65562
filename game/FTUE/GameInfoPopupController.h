#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace Kestrin {
class UIState;
}

/// The tabs of the help popup. Each stays hidden until its tutorial has been seen, and the row of them shows only when
/// it offers a choice: a lone tab would only look like a button that does nothing.
class GameInfoPopupController final : public engine::Behaviour {
public:
    struct Tab {
        std::shared_ptr<Kestrin::UIState> infoState;
        engine::Ref<engine::Object> tab;

        static void Describe(engine::Type<Tab>& type);
    };

    std::vector<Tab> tabs;

    static void Describe(engine::Type<GameInfoPopupController>& type);

    void UnlockTab(const std::shared_ptr<Kestrin::UIState>& state);
    // Not called by the game; kept on purpose.
    void UnlockAllTabs();

private:
    void OnEnable() override { ShowTabsIfAChoice(); }
    void ShowTabsIfAChoice();

    /// The row that holds the tabs.
    engine::Ref<engine::Object> _tabStrip;
};
