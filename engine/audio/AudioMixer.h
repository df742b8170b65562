#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Asset.h"

namespace engine {

/// A volume that every source routed to it, or to a group below it, is multiplied by.
class AudioMixerGroup final : public Asset {
public:
    static void Describe(Type<AudioMixerGroup>& type);

    float Gain() const { return _volume * (_parent ? _parent->Gain() : 1); }
    /// "Master/Music"
    std::string Path() const { return _parent ? _parent->Path() + '/' + Name() : Name(); }

private:
    void OnLoaded() override;

    float _volume = 1;
    std::shared_ptr<AudioMixerGroup> _parent;
};

class AudioMixer final : public Asset {
public:
    static void Describe(Type<AudioMixer>& type);

    /// The groups whose path holds `part`, in the mixer's order.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view part) const;

private:
    std::vector<std::shared_ptr<AudioMixerGroup>> _groups;
};

}  // namespace engine
