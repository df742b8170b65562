#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace Kestrin {
class UIState;
}

/// The tabs of the help popup. Each stays hidden until its tutorial has been seen.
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
};
