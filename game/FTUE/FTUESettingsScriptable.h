#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/Asset.h"

namespace Kestrin {
class UIState;
}

/// The kinds of first-time tutorial.
enum class FTUE { Welcome, Collection, Unlockables, Gameplay };

/// Lists the first-time tutorials.
class FTUESettingsScriptable final : public engine::Asset {
public:
    struct FTUEOrder {
        std::string name;
        /// The key of the tutorial's flag in the profile.
        int index = 0;
        FTUE ftue = FTUE::Welcome;
        /// Shows the tutorial, and identifies its tab in the help popup.
        std::shared_ptr<Kestrin::UIState> ftueState;

        static void Describe(engine::Type<FTUEOrder>& type);
    };

    static void Describe(engine::Type<FTUESettingsScriptable>& type);

    std::vector<FTUEOrder> ftueOrder;
    /// The overlay that every tutorial appears in.
    std::shared_ptr<Kestrin::UIState> ftueState;

    // Not called by the game; kept on purpose.
    static bool IsInEditorEditMode() { return false; }

    // The first entry that matches, or null.
    const FTUEOrder* FindByKind(FTUE ftue) const;
    const FTUEOrder* FindByIndex(int index) const;
};
