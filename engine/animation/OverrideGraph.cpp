/*
 * Maps a state's clip to its replacement through a list of pairs collected once, at construction.
 * Later changes touch only the replacement half of a pair, and ClipOf searches the list at each
 * call, so they show at the next lookup.
 */
#include "engine/animation/OverrideGraph.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

OverrideGraph::OverrideGraph(const std::shared_ptr<AnimationGraph>& wrapped, std::string name) : _original(wrapped) {
    if (!wrapped) throw std::invalid_argument(name + " has no animation graph to override");
    SetName(std::move(name));
    if (const auto* earlier = dynamic_cast<const OverrideGraph*>(wrapped.get())) {
        // An override graph has already unwrapped its own _original, so one step reaches the
        // innermost graph.
        _original = earlier->_original;
        _overrides = earlier->_overrides;
        return;
    }
    for (const Layer& layer : _original->Layers()) {
        for (const State& state : layer.states) {
            // States that share a clip get one pair between them.
            const bool isListed = std::ranges::count(_overrides, state.clip, &ClipOverride::base) > 0;
            if (state.clip && !isListed) _overrides.push_back({state.clip, nullptr});
        }
    }
}

void OverrideGraph::ApplyOverrides(const std::vector<ClipOverride>& overrides) {
    for (const ClipOverride& change : overrides) {
        const auto found = std::ranges::find(_overrides, change.base, &ClipOverride::base);
        // A base that is not listed is ignored, and a null replacement brings the base clip back.
        if (found != _overrides.end()) found->replacement = change.replacement;
    }
}

const std::shared_ptr<AnimationClip>& OverrideGraph::ClipOf(const State& state) const {
    const auto found = std::ranges::find(_overrides, state.clip, &ClipOverride::base);
    return found != _overrides.end() && found->replacement ? found->replacement : state.clip;
}

}  // namespace engine
