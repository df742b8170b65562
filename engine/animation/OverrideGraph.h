#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationGraph.h"

namespace engine {

struct ClipOverride {
    std::shared_ptr<AnimationClip> base;
    /// Null leaves the base clip in place.
    std::shared_ptr<AnimationClip> replacement;
};

/// Another graph with some of its clips replaced at run time.
class OverrideGraph final : public AnimationGraph {
public:
    /// Wrapping an override graph takes over its replacements and lets go of it, so no chain builds up.
    /// Throws when `wrapped` is null.
    OverrideGraph(const std::shared_ptr<AnimationGraph>& wrapped, std::string name);

    /// One pair for each clip of the graph.
    const std::vector<ClipOverride>& Overrides() const { return _overrides; }
    /// Takes effect at the animator's next step, also in a state that is playing.
    void ApplyOverrides(const std::vector<ClipOverride>& overrides);

    const std::vector<Layer>& Layers() const override { return _original->Layers(); }
    const std::shared_ptr<AnimationClip>& ClipOf(const State& state) const override;

private:
    std::shared_ptr<AnimationGraph> _original;
    std::vector<ClipOverride> _overrides;
};

}  // namespace engine
