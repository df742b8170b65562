#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class AnimationClip;
class AnimationGraph;
class LayerPlayer;
class Puppet;

/// Plays an animation graph on its object and those below it. Each time it is enabled it starts from the graph's
/// first states, and keeps its booleans and floats.
class Animator final : public Component {
public:
    /// A parameter's name, or the `HashName` of that.
    struct Name {
        Name(std::int32_t nameHash) : hash(nameHash) {}
        Name(std::string_view name) : hash(HashName(name)), text(name) {}
        Name(const char* name) : Name(std::string_view(name)) {}
        Name(const std::string& name) : Name(std::string_view(name)) {}

        std::int32_t hash;
        std::string_view text;
    };

    static void Describe(Type<Animator>& type);
    Animator();
    ~Animator() override;

    /// Runs on real time, and so also while the game is paused.
    bool realTime = false;

    const std::shared_ptr<AnimationGraph>& Graph() const { return _graph; }
    /// Starts anew, unless the graph differs from the present one only in its overrides.
    void SetGraph(std::shared_ptr<AnimationGraph> graph);

    /// Triggers are offered to the graph at the next step, in the order they were set. One that no transition takes
    /// then is dropped. So is one set while the animator is off, unless it is enabled within the same frame.
    void SetTrigger(Name name);
    void SetBool(Name name, bool value) { SetFloat(name, value ? 1 : 0); }
    bool GetBool(Name name) const { return GetFloat(name) != 0; }
    void SetFloat(Name name, float value);
    float GetFloat(Name name) const;

    /// Empty before the first step.
    std::string_view StateName(int layer = 0) const;

    /// Looks up now what a clip that will replace another one touches, so that the frame in which it starts does not.
    /// The objects are left as they are.
    void Prepare(const std::shared_ptr<AnimationClip>& clip);
    /// Poses the objects as the clip has them at that time, for a still picture. Disable the animator to keep the pose.
    void Sample(const std::shared_ptr<AnimationClip>& clip, float time);

private:
    friend class FrameLoop;

    static void StepAll();
    /// Gives their first pose to those enabled since `StepAll`, so that none is drawn without one.
    static void StepNewcomers();

    void OnEnable() override;
    void OnDisable() override;
    void Step();
    void Start();
    Puppet& GetPuppet();
    void WarnIfUnknown(Name name) const;
    void Trigger(const std::string& name) { SetTrigger(name); }

    std::shared_ptr<AnimationGraph> _graph;
    std::unique_ptr<Puppet> _puppet;
    /// Empty until it has started.
    std::vector<LayerPlayer> _layers;
    std::map<std::int32_t, float> _values;
    std::vector<std::int32_t> _triggers;
    std::int64_t _triggerFrame = 0;
};

}  // namespace engine
