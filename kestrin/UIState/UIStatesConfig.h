#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "kestrin/UIState/UIState.h"

namespace Kestrin {

/// One group of states that exclude each other.
struct StatePreview {
    /// For the reader of the file alone.
    std::string Name;
    UIStates States;

    static void Describe(engine::Type<StatePreview>& type);
};

/// The groups of states, and the UI that exists once for the whole process.
class UIStatesConfig final : public engine::Asset {
public:
    /// A group's number is its index.
    std::vector<StatePreview> GroupedStates;

    static void Describe(engine::Type<UIStatesConfig>& type);

    void InstantiatePermanentCanvas() const;

private:
    std::vector<std::shared_ptr<engine::Template>> _permanentUI;
};

}  // namespace Kestrin
