#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/OverrideGraph.h"

/// A graph's clips with their replacements, found by the name of the clip that is replaced.
class AnimationClipOverride {
public:
    using Clip = std::shared_ptr<engine::AnimationClip>;

    explicit AnimationClipOverride(std::vector<engine::ClipOverride> pairs) : _pairs(std::move(pairs)) {}

    /// Null when no clip has that name, or nothing replaces it.
    Clip Get(std::string_view clipName) const;
    /// Does nothing when no clip has that name.
    void Set(std::string_view clipName, Clip replacement);

    const std::vector<engine::ClipOverride>& Pairs() const { return _pairs; }

private:
    std::vector<engine::ClipOverride> _pairs;
};
