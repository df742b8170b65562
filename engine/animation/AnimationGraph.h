#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

/// The states an `Animator` can be in, and what takes it from one to the next.
class AnimationGraph : public Asset {
public:
    /// A parameter as a graph names it. As a condition, "!Name" asks for false.
    struct Parameter {
        static Parameter Parse(std::string_view text);

        std::int32_t hash = 0;
        bool isNegated = false;

        explicit operator bool() const { return hash != 0; }
    };

    struct State {
        static void Describe(Type<State>& type);

        std::string name;
        std::shared_ptr<AnimationClip> clip;
        float speed = 1;
        /// A float that multiplies the speed, and counts as 1 until it is set.
        Parameter speedParameter;
    };

    struct Transition {
        static void Describe(Type<Transition>& type);

        /// With none, it leaves any state.
        std::vector<std::string> from;
        std::string to;
        Parameter trigger;
        std::vector<Parameter> when;
        /// How many of its clip's lengths the state must have played.
        float exitTime = 0;
        /// Seconds of cross-fade.
        float fade = 0;
    };

    /// A set of states, one of which plays at a time, at first the first. Later layers are laid over earlier ones.
    struct Layer {
        static void Describe(Type<Layer>& type);

        std::vector<State> states;
        std::vector<Transition> transitions;

        /// Throws when there is none.
        const State& StateNamed(std::string_view name) const;
    };

    static void Describe(Type<AnimationGraph>& type);

    virtual const std::vector<Layer>& Layers() const { return _layers; }
    /// What a state plays. Null for none.
    virtual const std::shared_ptr<AnimationClip>& ClipOf(const State& state) const { return state.clip; }
    bool HasParameter(std::int32_t hash) const;

private:
    void OnLoaded() override;

    /// The first layer as it is read: its elements stand directly in the graph's.
    std::vector<State> _states;
    std::vector<Transition> _transitions;
    std::vector<Layer> _layers;
};

}  // namespace engine
