#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/animation/Flight.h"
#include "engine/animation/Keys.h"
#include "engine/data/Asset.h"

namespace engine {

/// Keys for described fields, and calls of described operations, at paths below an `Animator`.
class AnimationClip final : public Asset {
public:
    struct Track {
        std::string path;
        const TypeInfo* type = nullptr;
        const FieldInfo* field = nullptr;
        /// The keys drive `width` of the field's numbers, from this one on.
        int firstNumber = 0;
        int width = 0;
        /// The keys are added to the field's value at rest.
        bool isRelative = false;
        Keys keys;
    };

    struct Call {
        float time = 0;
        std::string path;
        const TypeInfo* type = nullptr;
        const OperationInfo* operation = nullptr;
        std::any argument;
    };

    static void Describe(Type<AnimationClip>& type);

    /// In seconds: the `length` attribute, or else the time of the last key, touch or call.
    float Length() const { return _length; }
    bool Loops() const { return _loops; }

    const std::vector<Track>& Tracks() const { return _tracks; }
    const std::vector<Flight>& Flights() const { return _flights; }
    const std::vector<Call>& Calls() const { return _calls; }

private:
    void OnLoaded() override;

    float _length = 0;
    bool _loops = false;
    std::vector<Track> _tracks;
    std::vector<Flight> _flights;
    std::vector<Call> _calls;
};

}  // namespace engine
