/*
 * Describes how a graph is read from data and puts it into its final shape. While it is read, the
 * states and transitions that stand directly in the graph gather in two lists of their own.
 * `OnLoaded` then makes them layer 0 and checks the state names in the transitions, so that a
 * misspelt one fails at load and not in the middle of play. Lookups afterwards go through
 * `Layers()`, which a subclass may override.
 */
#include "engine/animation/AnimationGraph.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

AnimationGraph::Parameter AnimationGraph::Parameter::Parse(std::string_view text) {
    const bool isNegated = text.starts_with('!');
    // "!Grounded" becomes the hash of "Grounded" with `isNegated` set, so both spellings share one
    // value.
    return {HashName(text.substr(isNegated ? 1 : 0)), isNegated};
}

void AnimationGraph::State::Describe(Type<State>& type) {
    type.Field("name", &State::name).Required();
    type.Field("clip", &State::clip);
    type.Field("speed", &State::speed).Min(0);
    type.Field("speedParameter", &State::speedParameter);
}

void AnimationGraph::Transition::Describe(Type<Transition>& type) {
    type.Field("from", &Transition::from);
    type.Field("to", &Transition::to).Required();
    type.Field("trigger", &Transition::trigger);
    type.Field("when", &Transition::when);
    type.Field("exitTime", &Transition::exitTime).Min(0);
    type.Field("fade", &Transition::fade).Min(0);
}

void AnimationGraph::Layer::Describe(Type<Layer>& type) {
    type.Items("State", &Layer::states).Required();
    type.Items("Transition", &Layer::transitions);
}

const AnimationGraph::State& AnimationGraph::Layer::StateNamed(std::string_view name) const {
    // With two states of the same name, the first one is found.
    const auto found = std::ranges::find(states, name, &State::name);
    if (found == states.end()) throw std::invalid_argument(fmt::format("there is no state \"{}\"", name));
    return *found;
}

void AnimationGraph::Describe(Type<AnimationGraph>& type) {
    type.Items("State", &AnimationGraph::_states).Required();
    type.Items("Transition", &AnimationGraph::_transitions);
    type.Items("Layer", &AnimationGraph::_layers);
}

void AnimationGraph::OnLoaded() {
    // This has to come before the checks, so that they cover these states too.
    _layers.insert(_layers.begin(), {std::move(_states), std::move(_transitions)});
    for (const Layer& layer : _layers) {
        for (const Transition& transition : layer.transitions) {
            // Called just for its throw; the state itself is not needed here.
            layer.StateNamed(transition.to);
            for (const std::string& name : transition.from) layer.StateNamed(name);
        }
    }
}

bool AnimationGraph::HasParameter(std::int32_t hash) const {
    for (const Layer& layer : Layers()) {
        for (const State& state : layer.states) {
            if (state.speedParameter.hash == hash) return true;
        }
        for (const Transition& transition : layer.transitions) {
            if (transition.trigger.hash == hash) return true;
            // Negated conditions match as well, since their hash leaves out the "!".
            if (std::ranges::count(transition.when, hash, &Parameter::hash) > 0) return true;
        }
    }
    return false;
}

}  // namespace engine
