#pragma once

#include <bitset>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

class LimbIk;

/// The objects below an animator as its clips see them. It looks each clip's paths up once, mixes clips into a pose
/// and writes that. A field returns to its value at rest, the one it had before, when no clip keys it any more.
class Puppet {
public:
    /// One clip's part in a pose.
    struct Part {
        /// Null for the pose at rest.
        std::shared_ptr<AnimationClip> clip;
        float time = 0;
        /// How far it has faded in over the parts before it in its layer.
        float weight = 1;
        bool startsLayer = true;

        bool operator==(const Part&) const = default;
    };

    explicit Puppet(Object& root);

    /// Looks the clip's paths up, unless that is done. Each that leads nowhere is logged and then left out. The objects
    /// keep their pose.
    void Bind(const std::shared_ptr<AnimationClip>& clip);
    /// Does nothing when the objects already stand in that pose.
    void Pose(std::span<const Part> parts);
    /// Has the next pose written, whatever the last one was.
    void Invalidate() { _posed.clear(); }
    void Invoke(const AnimationClip& clip, const AnimationClip::Call& call);
    /// What one of the clip's paths leads to. Logs an error and answers null when it leads nowhere.
    Described* Find(const AnimationClip& clip, const std::string& path, const TypeInfo& type) const;

private:
    /// A field of one object or component that some clip keys.
    struct Channel {
        Ref<Described> target;
        const FieldInfo* field = nullptr;
        bool isRotation = false;
        Vec4 rest{0};
        /// Which of its numbers the pose being mixed keys, and which the last one did.
        std::bitset<4> keyed;
        std::bitset<4> driven;
        /// The pose of the layers below, that of the clip being mixed in, and the mix so far.
        Vec4 below{0};
        Vec4 sampled{0};
        Vec4 value{0};
    };

    struct BoundTrack {
        const AnimationClip::Track* track;
        std::size_t channel;
    };
    struct BoundFlight {
        Trajectory trajectory;
        std::size_t position;
        std::size_t rotation;
    };
    struct Binding {
        std::vector<BoundTrack> tracks;
        std::vector<BoundFlight> flights;
    };

    std::size_t ChannelOf(Described& target, const FieldInfo& field);
    void BindFlight(const std::shared_ptr<AnimationClip>& clip, const Flight& flight);
    void PoseNow(std::span<const Part> parts);
    void Sample(const Binding& binding, float time);
    void Mix(const Part& part);
    void Write();

    Object& _root;
    std::vector<Ref<LimbIk>> _limbs;
    std::vector<Channel> _channels;
    std::map<std::shared_ptr<AnimationClip>, Binding> _bindings;
    std::vector<Part> _posed;
};

}  // namespace engine
