/*
 * Turns a list of weighted clips into field values on the objects below the root. Bind resolves a
 * clip's paths once into channels, one for each field of a target, and clips that key the same
 * field share its channel. PoseNow then takes the values at rest, lets Mix blend the parts in
 * order, has Write store the result and solves the limbs last. Bindings hold indices into
 * _channels, so channels may be appended but not removed or reordered.
 */
#include "engine/animation/Puppet.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/LimbIk.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

/// As in scene data, a path may start with "#Name" for the object of that name anywhere below the root.
Object* FindBelow(Object& root, std::string_view path) {
    // "#Hand/Palm" looks for the first visited object named "Hand", inactive ones included, and
    // then for "Palm" from there. Without a slash the named object itself is the answer.
    if (!path.starts_with('#')) return root.Find(path);
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash).substr(1);
    Object* named = nullptr;
    root.Visit(Include::Inactive, [&](Object& object) {
        if (!named && object.Name() == name) named = &object;
    });
    return named && slash != std::string_view::npos ? named->Find(path.substr(slash + 1)) : named;
}

const FieldInfo& ObjectField(std::string_view name) {
    return *TypeOf<Object>().FindField(name);
}

}  // namespace

Puppet::Puppet(Object& root) : _root(root), _limbs(root.GetAllInChildren<LimbIk>(Include::Inactive)) {}

Described* Puppet::Find(const AnimationClip& clip, const std::string& path, const TypeInfo& type) const {
    Object* object = FindBelow(_root, path);
    if (object && type.isInstance(*object)) return object;
    if (Component* component = object ? object->Get(type) : nullptr) return component;
    Log::Error("[Animator] The clip \"{}\" finds no {} at \"{}\" below {}", clip.Name(), type.name, path, _root.Path());
    return nullptr;
}

std::size_t Puppet::ChannelOf(Described& target, const FieldInfo& field) {
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        if (_channels[i].target == &target && _channels[i].field->name == field.name) return i;
    }
    // The value at rest is not read here: nothing is driven yet, so the next PoseNow reads it.
    _channels.push_back({.target = &target, .field = &field, .isRotation = &field == &ObjectField("rotation")});
    return _channels.size() - 1;
}

void Puppet::Bind(const std::shared_ptr<AnimationClip>& clip) {
    if (!clip || _bindings.contains(clip)) return;
    // The entry is made before any lookup. A path that fails is therefore logged once, and the
    // posing in BindFlight, which calls Bind again for this clip, returns at once instead of
    // recursing.
    Binding& binding = _bindings[clip];
    for (const AnimationClip::Track& track : clip->Tracks()) {
        if (Described* target = Find(*clip, track.path, *track.type)) {
            binding.tracks.push_back({&track, ChannelOf(*target, *track.field)});
        }
    }
    for (const Flight& flight : clip->Flights()) BindFlight(clip, flight);
}

// Where the ball is touched shows only on the posed body, so the clip is played through once, unseen.
void Puppet::BindFlight(const std::shared_ptr<AnimationClip>& clip, const Flight& flight) {
    const auto find = [&](const std::string& path) {
        return static_cast<Object*>(Find(*clip, path, TypeOf<Object>()));
    };
    Object* ball = find(flight.path);
    if (!ball || !ball->Parent()) return;
    // A copy, because the trial poses below overwrite _posed.
    const std::vector<Part> before = _posed;
    std::map<const Flight::Touch*, const Object*> touched;
    for (const Flight::Touch& touch : flight.touches) {
        const Object* part = find(touch.on);
        // All paths are looked up before the first trial pose, so a missing one drops the flight
        // without moving anything.
        if (!part) return;
        touched[&touch] = part;
    }

    // Poses the clip alone at the time of the touch, then takes the point from the touched part's
    // space to the root's and on to that of the ball's parent, in which the ball's position is
    // written. The map is keyed by address, so it must be asked with the flight's own touches, not
    // copies.
    Trajectory trajectory(flight, [&](const Flight::Touch& touch, float time) -> Vec3 {
        const Part part{clip, time};
        Pose({&part, 1});
        const Vec4 point = MatrixBelow(_root, *touched[&touch]) * Vec4(touch.point, 1);
        return glm::inverse(MatrixBelow(_root, *ball->Parent())) * point;
    });
    _bindings[clip].flights.push_back(
        {std::move(trajectory), ChannelOf(*ball, ObjectField("position")), ChannelOf(*ball, ObjectField("rotation"))});
    PoseNow(before);
}

void Puppet::Pose(std::span<const Part> parts) {
    if (!std::ranges::equal(parts, _posed)) PoseNow(parts);
}

void Puppet::PoseNow(std::span<const Part> parts) {
    // Binding comes first because a flight poses the objects itself and so changes _posed and the
    // channels.
    for (const Part& part : parts) Bind(part.clip);
    _posed.assign(parts.begin(), parts.end());

    for (Channel& channel : _channels) {
        if (channel.target && !channel.driven.all()) {
            // Numbers the last pose did not key are read afresh, so changes made elsewhere become
            // the new rest. Driven ones hold a clip's value and keep their old rest: after a pose
            // that keyed only y, x and z are read again and y is not.
            const Vec4 current = channel.field->getNumbers(channel.target.Get());
            for (int n = 0; n < Vec4::length(); ++n) {
                if (!channel.driven[n]) channel.rest[n] = current[n];
            }
        }
        channel.value = channel.rest;
        channel.keyed.reset();
    }
    for (const Part& part : parts) Mix(part);
    Write();
    // Limbs come after Write, so that they start from the finished pose.
    for (const Ref<LimbIk>& limb : _limbs) {
        if (limb) limb->Solve(_root);
    }
}

void Puppet::Sample(const Binding& binding, float time) {
    for (const auto& [track, index] : binding.tracks) {
        Channel& channel = _channels[index];
        const Vec4 value = track->keys.Evaluate(time);
        for (int i = 0; i < track->width; ++i) {
            const int n = track->firstNumber + i;
            // A track may key part of a field: with firstNumber 1 and width 1, value[0] goes to
            // number 1. A relative key of 0.5 over a rest of 2 gives 2.5.
            channel.sampled[n] = value[i] + (track->isRelative ? channel.rest[n] : 0);
            channel.keyed.set(n);
        }
        // A rotation's angles cannot be read back one by one.
        if (channel.isRotation) channel.keyed.set();
    }
    // Flights come after the tracks and so win over a track that keys the same ball.
    for (const BoundFlight& flight : binding.flights) {
        const Trajectory::Place place = flight.trajectory.At(time);
        _channels[flight.position].sampled = ToNumbers(place.position);
        _channels[flight.position].keyed.set();
        _channels[flight.rotation].sampled = ToNumbers(ToEuler(place.rotation));
        _channels[flight.rotation].keyed.set();
    }
}

void Puppet::Mix(const Part& part) {
    for (Channel& channel : _channels) {
        // A new layer starts from the mix so far. Numbers the clip does not key stay at that
        // value, so fading it in leads them back to the layers below: from 10 over a below of 4, a
        // weight of 0.25 gives 8.5.
        if (part.startsLayer) channel.below = channel.value;
        channel.sampled = channel.below;
    }
    if (part.clip) Sample(_bindings.at(part.clip), part.time);

    for (Channel& channel : _channels) {
        // A discrete field cannot be blended and takes the part's value at whatever weight. A full
        // weight skips the detour through quaternions.
        if (part.weight >= 1 || channel.field->isDiscrete) {
            channel.value = channel.sampled;
        } else if (channel.isRotation) {
            // Turns the short way: halfway between 350° and 10° about one axis is 0°, where mixing
            // the numbers would give 180°.
            const Quat mixed = glm::slerp(FromEuler(channel.value), FromEuler(channel.sampled), part.weight);
            channel.value = ToNumbers(ToEuler(mixed));
        } else {
            channel.value = glm::mix(channel.value, channel.sampled, part.weight);
        }
    }
}

void Puppet::Write() {
    for (Channel& channel : _channels) {
        // What was keyed a moment ago is written once more, at rest.
        const bool isWritten = (channel.keyed | channel.driven).any();
        // Updated even when the write is skipped, since the next PoseNow decides by it which
        // numbers to read as rest.
        channel.driven = channel.keyed;
        if (!isWritten || !channel.target) continue;
        const FieldInfo& field = *channel.field;
        // Relative keys can leave the field's range, hence the clamp. Numbers that are not keyed
        // are written too, at their rest.
        field.setNumbers(channel.target.Get(), glm::clamp(channel.value, field.min, field.max));
    }
}

void Puppet::Invoke(const AnimationClip& clip, const AnimationClip::Call& call) {
    // Looks the path up at each call, so the clip need not be bound.
    if (Described* target = Find(clip, call.path, *call.type)) call.operation->invoke(*target, call.argument);
}

}  // namespace engine
