#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Puppet.h"

namespace engine {

/// Where one animator is in one layer of its graph: the current state, and those still fading out.
class LayerPlayer {
public:
    /// What the animator was told since the last step.
    struct Input {
        const AnimationGraph& graph;
        /// Floats, and booleans as 0 or 1.
        const std::map<std::int32_t, float>& values;
        std::span<const std::int32_t> triggers;
        float seconds;
    };

    struct DueCall {
        std::shared_ptr<AnimationClip> clip;
        const AnimationClip::Call* call;
    };

    explicit LayerPlayer(const AnimationGraph::Layer& layer) : _layer(&layer) {}

    /// Lets the time pass, takes the transitions that are due, and adds the calls it came by to `calls`.
    void Step(const Input& input, std::vector<DueCall>& calls);
    void AddParts(const AnimationGraph& graph, std::vector<Puppet::Part>& parts) const;
    const AnimationGraph::State& CurrentState() const;

private:
    struct Playback {
        const AnimationGraph::State* state;
        /// In the clip's seconds, counting on past its end.
        double time = 0;
        float fade = 0;
        float age = 0;
    };

    void Advance(const Input& input, std::vector<DueCall>& calls);
    bool IsOpen(const AnimationGraph::Transition& transition, const Input& input) const;
    /// Takes the first open transition with that trigger; 0 stands for none.
    void TakeTransition(std::int32_t trigger, const Input& input, std::vector<DueCall>& calls);
    void Enter(const AnimationGraph::State& state, float fade, const Input& input, std::vector<DueCall>& calls);

    const AnimationGraph::Layer* _layer;
    /// The current state is the last. Empty before the first step.
    std::vector<Playback> _playing;
    bool _hasBeenShown = false;
};

}  // namespace engine
