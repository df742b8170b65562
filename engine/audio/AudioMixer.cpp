/*
 * Loads mixer groups as a tree linked from child to parent, and finds groups by a part of their
 * path.
 */
#include "engine/audio/AudioMixer.h"

#include <stdexcept>

namespace engine {

void AudioMixerGroup::Describe(Type<AudioMixerGroup>& type) {
    type.Field("volume", &AudioMixerGroup::_volume).Min(0).Max(1);
    type.Field("parent", &AudioMixerGroup::_parent);
}

void AudioMixerGroup::OnLoaded() {
    // Gain and Path recurse through the parents and would never end on a loop. With A below B and
    // B below A, the walk from A meets A again and throws.
    for (const AudioMixerGroup* above = _parent.get(); above; above = above->_parent.get()) {
        if (above == this) throw std::invalid_argument("a group cannot be below itself");
    }
}

void AudioMixer::Describe(Type<AudioMixer>& type) {
    type.Field("groups", &AudioMixer::_groups).Required();
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view part) const {
    auto matching = _groups;
    // Searching for "Music" also finds the groups below it, as their paths contain its name. Null
    // entries are dropped.
    std::erase_if(matching,
                  [part](const auto& group) { return !group || group->Path().find(part) == std::string::npos; });
    return matching;
}

}  // namespace engine
