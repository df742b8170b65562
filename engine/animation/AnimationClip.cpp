/*
 * Turns the text of an animation clip into resolved tracks and calls. Each element is first read
 * as plain strings and numbers, then its codec looks up the type and the field or operation, and
 * parses the keys or argument. Once everything is read, `OnLoaded` checks the times and settles
 * the length. Names that cannot be resolved and times that do not fit throw while loading, not
 * during play.
 */
#include "engine/animation/AnimationClip.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/Strings.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

struct TrackElement {
    std::string path = ".";
    std::string field;
    std::string keys;
    bool relative = false;

    static void Describe(Type<TrackElement>& type) {
        type.Field("path", &TrackElement::path);
        type.Field("field", &TrackElement::field).Required();
        type.Field("keys", &TrackElement::keys).Required();
        type.Field("relative", &TrackElement::relative);
    }
};

struct CallElement {
    float time = 0;
    std::string target = ".";
    std::string operation;
    std::string value;

    static void Describe(Type<CallElement>& type) {
        type.Field("time", &CallElement::time).Min(0);
        type.Field("target", &CallElement::target);
        type.Field("operation", &CallElement::operation).Required();
        type.Field("value", &CallElement::value);
    }
};

/// The place of "x" or "a" among a value's numbers; past them all for any other text.
std::size_t NumberNamed(std::string_view name) {
    // Without this test `find` would place "xy" and an empty name at 0.
    if (name.size() != 1) return std::string_view::npos;
    // `npos` is the largest value, so the smaller result is the one that was found: "g" gives 1
    // from the second set.
    return std::min(std::string_view("xyzw").find(name), std::string_view("rgba").find(name));
}

}  // namespace

/// A track's field is "field" of the object or "Type.field" of a component, and may go on to one number: ".y".
template <>
struct Codec<AnimationClip::Track> {
    static void Read(const Source& source, AnimationClip::Track& track) {
        TrackElement element;
        Codec<TrackElement>::Read(source, element);
        track.path = element.path;
        track.isRelative = element.relative;

        std::vector<std::string_view> names = Split(element.field, '.');
        // "CreditsScreen.speed" starts with a type, which is taken off the list. A name that is no
        // type is left in place and read as a field of the object.
        track.type = names.size() > 1 ? TypeInfo::Find(names[0]) : nullptr;
        if (track.type) {
            names.erase(names.begin());
        } else {
            track.type = &TypeOf<Object>();
        }
        track.field = track.type->FindField(names[0]);
        const std::size_t first = names.size() == 1 ? 0 : NumberNamed(names[1]);
        // The missing field is tested first because the last test reads through it. That last test
        // also turns away `npos`, and a "w" on a field of three numbers, since 3 >= 3.
        if (!track.field || names.size() > 2 || first >= static_cast<std::size_t>(track.field->numberCount)) {
            throw std::invalid_argument(fmt::format("\"{}\" is no field that can be animated", element.field));
        }
        track.firstNumber = static_cast<int>(first);
        // On a field of three numbers, the bare name drives all three from 0, while ".y" drives
        // one from 1.
        track.width = names.size() == 1 ? track.field->numberCount : 1;
        track.keys = Keys::Parse(element.keys, track.width);
        if (track.field->isDiscrete) track.keys.MakeStepped();
    }
};

template <>
struct Codec<AnimationClip::Call> {
    static void Read(const Source& source, AnimationClip::Call& call) {
        CallElement element;
        Codec<CallElement>::Read(source, element);
        call.time = element.time;
        call.path = element.target;

        const std::vector<std::string_view> names = Split(element.operation, '.');
        // Unlike a track, a call must name its type, even for an operation of the object itself.
        call.type = names.size() == 2 ? TypeInfo::Find(names[0]) : nullptr;
        call.operation = call.type ? call.type->FindOperation(names[1]) : nullptr;
        if (!call.operation) {
            throw std::invalid_argument(fmt::format("\"{}\" is no known Type.Operation", element.operation));
        }
        if (call.operation->argument) {
            call.argument = call.operation->readArgument(Source(element.value));
        } else if (!element.value.empty()) {
            throw std::invalid_argument(element.operation + " takes no value");
        }
    }
};

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Field("length", &AnimationClip::_length).Min(0);
    type.Field("loop", &AnimationClip::_loops);
    type.Items("Track", &AnimationClip::_tracks);
    type.Items("Flight", &AnimationClip::_flights);
    type.Items("Call", &AnimationClip::_calls);
}

void AnimationClip::OnLoaded() {
    float end = 0;
    for (const Track& track : _tracks) end = std::max(end, track.keys.EndTime());
    for (const Call& call : _calls) end = std::max(end, call.time);
    for (const Flight& flight : _flights) {
        // The order matters because the last touch is taken as the end of the flight.
        if (!std::ranges::is_sorted(flight.touches, {}, &Flight::Touch::time)) {
            throw std::invalid_argument("touches must be in rising time");
        }
        end = std::max(end, flight.touches.back().time);
    }
    // A length of 0 counts as not given. With the last key at 1.5 s and a call at 2 s the length
    // becomes 2, while a given length of 1 is refused below.
    if (_length == 0) _length = end;
    if (end > _length) throw std::invalid_argument(fmt::format("something happens at {} s, after its end", end));
    if (_loops && _length == 0) throw std::invalid_argument("a loop needs a length");
    // The sort is stable, so calls at the same time keep the order in which they were read.
    std::ranges::stable_sort(_calls, {}, &Call::time);
}

}  // namespace engine
