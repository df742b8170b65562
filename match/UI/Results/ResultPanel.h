#pragma once

#include <vector>

#include "core/Events/GameEvents.h"
#include "engine/scene/Behaviour.h"

/// The base of the panels that have one look for a win, one for a draw and one for a loss.
class ResultPanel : public engine::Behaviour {
public:
    using Objects = std::vector<engine::Ref<engine::Object>>;

    static void SetGameObjectsAsActive(const Objects& objects, bool active);

protected:
    /// Hides all three first, so an object may belong to several.
    static void ShowResult(MatchWinner winner, const Objects& victory, const Objects& draw, const Objects& defeat);
};
