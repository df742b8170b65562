/*
 * Plays clips for scene events. Both being enabled and the registered operation lead to the
 * virtual `PlayAudio`, which each derived class replaces: one adds a delayed second clip, the
 * other picks a clip at random.
 */
#include "core/Audio/PlayAudioByEvent.h"

#include <map>

#include "engine/base/Guid.h"

using SoundType = AudioController::SoundType;

void PlayAudioByEvent::Describe(engine::Type<PlayAudioByEvent>& type) {
    type.Field("_audio", &PlayAudioByEvent::_audio);
    type.Field("_playAtOnEnable", &PlayAudioByEvent::_playAtOnEnable);
    type.Field("_soundType", &PlayAudioByEvent::_soundType);
    type.Field("_audioVolume", &PlayAudioByEvent::_audioVolume).Min(0).Max(1);
    type.Field("customGroup", &PlayAudioByEvent::customGroup);
    // A pointer to a virtual method calls the override, so this one entry serves the derived
    // classes too.
    type.Operation("PlayAudio", &PlayAudioByEvent::PlayAudio);
}

void PlayAudioByEvent::OnEnable() {
    if (_playAtOnEnable) PlayAudio();
}

void PlayAudioByEvent::PlayAudio() {
    AudioController::Instance().Play(_audio, _soundType, _audioVolume, /*loop=*/false, /*exclusiveSound=*/false,
                                     /*duration=*/0, /*pitch=*/1, /*panStereo=*/0, customGroup);
}

void PlayAudioByEventOverride::Describe(engine::Type<PlayAudioByEventOverride>& type) {
    type.Base<PlayAudioByEvent>();
    type.Field("_nextAudio", &PlayAudioByEventOverride::_nextAudio);
    type.Field("_secondaryAudioVolume", &PlayAudioByEventOverride::_secondaryAudioVolume).Min(0).Max(1);
    type.Operation("NextAudio", &PlayAudioByEventOverride::NextAudio);
}

void PlayAudioByEventOverride::PlayAudio() {
    constexpr float kShareBeforeNext = 0.63f;
    // A 2 second clip brings the next one in after 1.26 seconds. Without a first clip the delay is
    // 0, and only the second is heard. The name is the one registered in `Describe`.
    CallAfter("NextAudio", _audio ? kShareBeforeNext * _audio->Length() : 0);
    AudioController::Instance().Play(_audio, SoundType::SoundEffect2D, _audioVolume);
}

void PlayAudioByEventOverride::NextAudio() {
    // Unlike the first clip, this one follows `_soundType`. Left at its default, `Music`, it
    // becomes the looping music.
    AudioController::Instance().Play(_nextAudio, _soundType, _secondaryAudioVolume);
}

void PlayAudioByEventRandom::Describe(engine::Type<PlayAudioByEventRandom>& type) {
    type.Base<PlayAudioByEvent>();
    type.Field("_audioList", &PlayAudioByEventRandom::_audioList);
}

void PlayAudioByEventRandom::PlayAudio() {
    // Sorted by new identifiers, so that a sound does not use up a draw of the generator that deals the cards.
    std::multimap<engine::Guid, AudioController::Clip> order;
    // A multimap keeps every clip, even if two identifiers were equal.
    for (const auto& clip : _audioList) order.emplace(engine::Guid::New(), clip);
    _audioList.clear();
    // The list stays in its new order, which does not affect the next draw, as each call sorts by
    // fresh identifiers.
    for (const auto& [id, clip] : order) _audioList.push_back(clip);
    if (!_audioList.empty())
        AudioController::Instance().Play(_audioList.front(), SoundType::SoundEffect2D, _audioVolume);
}
