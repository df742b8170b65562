/*
 * Drives the enabled animators: one `LayerPlayer` for each layer of the graph decides what plays,
 * and one `Puppet` puts the result on the objects. An empty `_layers` means "not started".
 * `SetGraph` and `OnDisable` bring that about, and the next `Step` answers it with `Start`. Values
 * stay from step to step, while triggers are used up by the step that reads them.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/LayerPlayer.h"
#include "engine/base/Immortal.h"
#include "engine/base/Roster.h"
#include "engine/base/Time.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

/// A first pose may switch on further animators, and theirs others again. This only bounds a cycle of them.
constexpr int kDeepestNesting = 4;

}  // namespace

// Defined here because the header merely declares `Puppet` and `LayerPlayer`, whose full types the
// members need.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Type<Animator>& type) {
    type.Property("graph", &Animator::Graph, &Animator::SetGraph);
    type.Field("realTime", &Animator::realTime);
    type.Operation("SetTrigger", &Animator::Trigger);
}

void Animator::SetGraph(std::shared_ptr<AnimationGraph> graph) {
    // The addresses of the layer lists are compared, not the graphs. Players point into that list,
    // so they can go on just as long as it is the same one.
    if (!graph || !_graph || &graph->Layers() != &_graph->Layers()) _layers.clear();
    _graph = std::move(graph);
}

void Animator::SetTrigger(Name name) {
    WarnIfUnknown(name);
    // While off, triggers of an earlier frame are stale: with A set in frame 10 and B in frame 12,
    // B alone is left.
    if (!IsActiveAndEnabled() && _triggerFrame != Time::Frame()) _triggers.clear();
    _triggerFrame = Time::Frame();
    _triggers.push_back(name.hash);
}

void Animator::SetFloat(Name name, float value) {
    WarnIfUnknown(name);
    _values[name.hash] = value;
}

float Animator::GetFloat(Name name) const {
    const auto found = _values.find(name.hash);
    // An unset float reads as 0 here, even one that `LayerPlayer` counts as 1 for a state's speed.
    return found == _values.end() ? 0 : found->second;
}

void Animator::WarnIfUnknown(Name name) const {
    if (!_graph || _graph->HasParameter(name.hash)) return;
    Log::Warning("[Animator] The graph of {} has no parameter {}", Owner().Path(),
                 name.text.empty() ? std::to_string(name.hash) : std::string(name.text));
}

std::string_view Animator::StateName(int layer) const {
    return layer < std::ssize(_layers) ? _layers[layer].CurrentState().name : std::string_view();
}

void Animator::Sample(const std::shared_ptr<AnimationClip>& clip, float time) {
    const Puppet::Part part{clip, time};
    GetPuppet().Pose({&part, 1});
}

void Animator::Prepare(const std::shared_ptr<AnimationClip>& clip) {
    GetPuppet().Bind(clip);
}

Puppet& Animator::GetPuppet() {
    // Made on first use, since `Prepare` and `Sample` may be called before the first step.
    if (!_puppet) _puppet = std::make_unique<Puppet>(Owner());
    return *_puppet;
}

void Animator::OnEnable() {
    if (_triggerFrame != Time::Frame()) _triggers.clear();
    Immortal<Roster<Animator>>().Add(*this);
}

void Animator::OnDisable() {
    Immortal<Roster<Animator>>().Remove(*this);
    _triggers.clear();
    _layers.clear();
}

// Every clip is bound now, so that a broken one shows before its state is ever reached.
void Animator::Start() {
    // This loop is separate from the next so that if a clip throws, `_layers` is still empty and
    // the animator counts as not started.
    for (const AnimationGraph::Layer& layer : _graph->Layers()) {
        for (const AnimationGraph::State& state : layer.states) GetPuppet().Bind(_graph->ClipOf(state));
    }
    for (const AnimationGraph::Layer& layer : _graph->Layers()) _layers.emplace_back(layer);
    GetPuppet().Invalidate();
}

// The pose and the calls come last, since either may switch this animator off, destroy it or give it new triggers.
void Animator::Step() {
    // Swapped out first, so that a trigger set by the pose or a call waits for the next step. The
    // local list must last through the stepping, because `input` refers to it.
    const std::vector<std::int32_t> triggers = std::exchange(_triggers, {});
    if (!_graph) return;
    if (_layers.empty()) Start();

    const LayerPlayer::Input input{*_graph, _values, triggers, realTime ? Time::RealDelta() : Time::Delta()};
    std::vector<LayerPlayer::DueCall> calls;
    std::vector<Puppet::Part> parts;
    for (LayerPlayer& layer : _layers) {
        layer.Step(input, calls);
        layer.AddParts(*_graph, parts);
    }
    _puppet->Pose(parts);
    for (const LayerPlayer::DueCall& due : calls) {
        // Asked again before each call, as the one before may have switched the animator off.
        if (IsActiveAndEnabled()) Log::Guard([&] { _puppet->Invoke(*due.clip, *due.call); });
    }
}

void Animator::StepAll() {
    Immortal<Roster<Animator>>().ForEach([](Animator& animator) { animator.Step(); });
}

void Animator::StepNewcomers() {
    bool foundAny = true;
    // If A's pose enables B and B's enables C, later rounds pick them up. The loop ends with a
    // round that finds no newcomer.
    for (int round = 0; foundAny && round < kDeepestNesting; ++round) {
        foundAny = false;
        Immortal<Roster<Animator>>().ForEach([&](Animator& animator) {
            if (!animator._graph || !animator._layers.empty()) return;
            foundAny = true;
            animator.Step();
        });
    }
}

}  // namespace engine
