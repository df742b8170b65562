/*
 * Reads and changes replacements in a list of clip pairs, searching by the name of the base clip.
 */
#include "match/Actor/Animation/AnimationClipOverride.h"

#include <algorithm>

#include "engine/animation/AnimationClip.h"

namespace {

std::string_view BaseName(const engine::ClipOverride& pair) {
    return pair.base->Name();
}

}  // namespace

AnimationClipOverride::Clip AnimationClipOverride::Get(std::string_view clipName) const {
    // The search stops at the first match, so if two base clips share a name, the second is out of
    // reach.
    const auto pair = std::ranges::find(_pairs, clipName, BaseName);
    return pair == _pairs.end() ? nullptr : pair->replacement;
}

void AnimationClipOverride::Set(std::string_view clipName, Clip replacement) {
    const auto pair = std::ranges::find(_pairs, clipName, BaseName);
    if (pair != _pairs.end()) pair->replacement = std::move(replacement);
}
