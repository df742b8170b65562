/*
 * Moves one layer of a graph through its states and tells which clips to pose, and how strongly.
 * `_playing` runs from the oldest state to the current one, and a newer one covers those before it
 * as it fades in. `Step` lets time pass, then takes transitions, then drops what is fully covered.
 * `AddParts` turns the rest into parts for the puppet, and so is called after `Step`.
 */
#include "engine/animation/LayerPlayer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The caller says what an unset parameter counts as: 1 for a speed, 0 for a condition.
float ValueOf(AnimationGraph::Parameter parameter, const LayerPlayer::Input& input, float unset) {
    const auto found = input.values.find(parameter.hash);
    return found == input.values.end() ? unset : found->second;
}

/// Adds the clip's calls after `from` and up to `to`. A step over several rounds of a loop makes each call once.
void AddCalls(const std::shared_ptr<AnimationClip>& clip, double from, double to,
              std::vector<LayerPlayer::DueCall>& calls) {
    if (!clip) return;
    for (const AnimationClip::Call& call : clip->Calls()) {
        // The latest round in which the call is due by `to`. With a length of 2 and a call at 0.5,
        // a step from 1.9 to 2.6 gives round 1 and due 2.5. Before the first call the floor is -1,
        // which is raised to 0.
        const double round = clip->Loops() ? std::max(std::floor((to - call.time) / clip->Length()), 0.0) : 0;
        const double due = call.time + round * clip->Length();
        // `from` is left out and `to` is counted, so two steps that meet at a call make it once.
        if (from < due && due <= to) calls.push_back({clip, &call});
    }
}

}  // namespace

void LayerPlayer::Step(const Input& input, std::vector<DueCall>& calls) {
    if (_playing.empty()) {
        // The first step enters the state at time 0; its seconds are not played.
        Enter(_layer->states.front(), 0, input, calls);
    } else {
        Advance(input, calls);
    }
    // Each trigger is tried on the state that the one before led to, so one step can pass through
    // several states.
    for (const std::int32_t trigger : input.triggers) TakeTransition(trigger, input, calls);
    // Tried once a step, even after a trigger, so a ring of open transitions moves on by one state
    // and cannot hang.
    TakeTransition(0, input, calls);
    // Set last, so that transitions within the first step cut straight to their state instead of
    // fading from one that was never seen.
    _hasBeenShown = true;

    const auto isFadedIn = [](const Playback& playback) { return playback.age >= playback.fade; };
    // Keeps the newest state that has faded in and those after it. There always is one, as the
    // first state is entered with no fade.
    _playing.erase(_playing.begin(), std::find_if(_playing.rbegin(), _playing.rend(), isFadedIn).base() - 1);
}

void LayerPlayer::Advance(const Input& input, std::vector<DueCall>& calls) {
    // Calls come from the current state alone; those it covers play on silently.
    const double before = _playing.back().time;
    for (Playback& playback : _playing) {
        const float speed = playback.state->speed * ValueOf(playback.state->speedParameter, input, 1);
        // A negative speed stands still. The fade's age below ignores the speed.
        playback.time += input.seconds * std::max(speed, 0.0f);
        playback.age += input.seconds;
    }
    AddCalls(input.graph.ClipOf(CurrentState()), before, _playing.back().time, calls);
}

bool LayerPlayer::IsOpen(const AnimationGraph::Transition& transition, const Input& input) const {
    const AnimationGraph::State& state = CurrentState();
    // From any state, only a trigger starts the current one anew.
    const bool leavesState = transition.from.empty() ? transition.trigger || transition.to != state.name
                                                     : std::ranges::count(transition.from, state.name) > 0;
    if (!leavesState) return false;
    const auto& clip = input.graph.ClipOf(state);
    // With an exit time of 0.9, a clip of 2 s opens at 1.8 s. Loops count on, so 3 means three
    // rounds. Without a clip there is no wait.
    if (clip && _playing.back().time < transition.exitTime * clip->Length()) return false;
    return std::ranges::all_of(transition.when, [&](AnimationGraph::Parameter condition) {
        // "!Grounded" is met while Grounded is unset, since that reads as false.
        return (ValueOf(condition, input, 0) != 0) != condition.isNegated;
    });
}

void LayerPlayer::TakeTransition(std::int32_t trigger, const Input& input, std::vector<DueCall>& calls) {
    for (const AnimationGraph::Transition& transition : _layer->transitions) {
        if (transition.trigger.hash != trigger || !IsOpen(transition, input)) continue;
        Enter(_layer->StateNamed(transition.to), _hasBeenShown ? transition.fade : 0, input, calls);
        return;
    }
}

void LayerPlayer::Enter(const AnimationGraph::State& state, float fade, const Input& input,
                        std::vector<DueCall>& calls) {
    _playing.push_back({.state = &state, .fade = fade});
    // Starts from -1 because `AddCalls` leaves out its `from`, and a call at time 0 is due on
    // entering.
    AddCalls(input.graph.ClipOf(state), -1, 0, calls);
}

void LayerPlayer::AddParts(const AnimationGraph& graph, std::vector<Puppet::Part>& parts) const {
    for (const Playback& playback : _playing) {
        const auto& clip = graph.ClipOf(*playback.state);
        const double length = clip ? clip->Length() : 0;
        // After 5 s a looping clip of 2 s is at 1 s, while one that does not loop holds its end.
        const double time = clip && clip->Loops() ? std::fmod(playback.time, length) : std::min(playback.time, length);
        const float weight = playback.fade > 0 ? Evaluate(Ease::InOutSine, playback.age / playback.fade) : 1;
        parts.push_back({clip, static_cast<float>(time), weight, &playback == &_playing.front()});
    }
}

const AnimationGraph::State& LayerPlayer::CurrentState() const {
    return _playing.empty() ? _layer->states.front() : *_playing.back().state;
}

}  // namespace engine
