/*
 * Plays music, effects and narration, and stores the mute choices. `Instance` finds or creates the
 * controller, and `SetUp` gives it its channels before a caller can use them. `Play` then sorts
 * each request: music goes to the music channel, an exclusive sound to an idle player of its own,
 * and another effect to a shared channel. The mute flags are checked when a sound is about to
 * start; `ReadSettings` restores them from the settings store.
 */
#include "core/Audio/AudioController.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "core/Audio/PlayAndRemove.h"
#include "engine/data/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/store/Settings.h"

using engine::AudioSource;
using engine::Settings;

namespace {

constexpr std::string_view kMusicMuteKey = "musicsettings";
constexpr std::string_view kSoundMuteKey = "soundsettings";
constexpr std::string_view kSoundVolumeKey = "soundVolume";
constexpr std::string_view kMusicVolumeKey = "musicVolume";
constexpr std::string_view kNarrationVolumeKey = "narrationVolume";

// `SwitchMusic` takes this off once a frame. With frames one fixed step long that is 0.25 a
// second, so full volume fades out in about 4 seconds, and the fade in below takes about half a
// second.
constexpr float kFadeOutPerFrame = 0.25f * engine::Time::kFixedStep;
constexpr float kFadeInPerFrame = 2 * engine::Time::kFixedStep;

// Ignores case. Any text other than "mute" counts as not muted.
bool IsStoredAsMuted(std::string_view key) {
    std::string choice = Settings::GetString(key);
    // `tolower` is undefined for negative values, which a plain `char` may hold; hence the cast to
    // unsigned.
    for (char& c : choice) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return choice == "mute";
}

void StoreMuted(std::string_view key, bool isMuted) {
    Settings::SetString(key, isMuted ? "mute" : "unmute");
    Settings::Flush();
}

// Compares names, not pointers, so two separately loaded copies of a clip match. A missing clip
// matches nothing, not even another missing one.
bool HaveSameName(const AudioController::Clip& a, const AudioController::Clip& b) {
    return a && b && a->Name() == b->Name();
}

// Lets the fades end despite rounding errors: a volume of 0.004 counts as 0, and 0.996 as 1.
float ToHundredths(float volume) {
    return std::nearbyint(volume * 100) / 100;
}

}  // namespace

void AudioController::Describe(engine::Type<AudioController>& type) {
    // At least one, because `TakeSharedChannel` has to return a channel.
    type.Field("SoundEffectChannel", &AudioController::SoundEffectChannel).Min(1).Max(32);
}

AudioController& AudioController::Instance() {
    if (!_instance) _instance = engine::Scenes::FindFirst<AudioController>();
    if (!_instance) _instance = engine::Object::Create("AudioManager").Add<AudioController>();
    // One that a scene places may be asked for by a component ahead of it, before its own turn to be created.
    _instance->SetUp();
    return *_instance;
}

void AudioController::SetUp() {
    // The music channel doubles as the mark that set-up is done. `Instance` calls this each time,
    // and `OnCreate` calls it too.
    if (_musicChannel) return;
    _musicChannel = Owner().Add<AudioSource>();
    for (int i = 0; i < SoundEffectChannel; ++i) _soundEffectChannels.emplace_back(Owner().Add<AudioSource>());
    // Must follow the creation of the channels: restoring the music choice pauses or plays
    // `_musicChannel`.
    ReadSettings();
    Owner().KeepAcrossLoads();
    LoadMixer();
}

void AudioController::ReadSettings() {
    m_soundVolume = Settings::GetFloat(kSoundVolumeKey, 1);
    m_musicVolume = Settings::GetFloat(kMusicVolumeKey, 1);
    m_narrationVolume = Settings::GetFloat(kNarrationVolumeKey, 1);
    IsStoredAsMuted(kMusicMuteKey) ? MuteMusic() : UnMuteMusic();
    SetSoundsMuted(IsStoredAsMuted(kSoundMuteKey));
}

void AudioController::LoadMixer() {
    _mixer = engine::Assets::Resource<engine::AudioMixer>("MainAudioMixer");
    // Without a mixer the list is empty, so the check below reports that case too and the groups
    // stay null.
    const std::vector<Group> groups = _mixer ? _mixer->FindMatchingGroups("Master") : std::vector<Group>();
    if (groups.size() < 3) {
        return engine::Log::Error(
            "[AudioController/LoadMixer] MainAudioMixer needs a master, a music and an effects group");
    }
    // The groups are told apart by position alone, so their order in the mixer matters.
    _audioMixerMaster = groups[0];
    _audioMixerBGM = groups[1];
    _audioMixerSFX = groups[2];
}

void AudioController::Play(const Clip& clip, SoundType type, float volume, bool loop, bool exclusiveSound,
                           float duration, float pitch, float panStereo, const Group& customGroup) {
    if (!clip) return;
    // Tested before `_muteAudio`, so muting sounds leaves music alone. `PlayMusic` looks at
    // `_muteMusic` itself.
    if (type == SoundType::Music) return PlayMusic(clip, volume, customGroup ? customGroup : _audioMixerBGM);
    if (_muteAudio || (type != SoundType::SoundEffect2D && type != SoundType::Narration)) return;

    const Group& group = customGroup ? customGroup : _audioMixerSFX;
    if (exclusiveSound) return IdleExclusivePlayer().Play(clip, loop, volume, duration, pitch, panStereo, group);
    AudioSource& channel = TakeSharedChannel();
    // Each setting is written anew, since the channel still holds those of its last sound.
    channel.SetClip(clip);
    channel.loop = loop;
    channel.volume = volume;
    channel.group = group;
    channel.Play();
}

void AudioController::Play(const std::string& resourcePath, SoundType type, float volume, bool loop,
                           bool exclusiveSound, float duration, float pitch) {
    // A path is loaded the first time only. Whatever that load answered is kept, even null, until
    // `ClearExclusiveSounds` empties the map.
    const auto [entry, isNew] = m_cachedSounds.try_emplace(resourcePath);
    if (isNew) entry->second = engine::Assets::Resource<engine::AudioClip>(resourcePath);
    Play(entry->second, type, volume, loop, exclusiveSound, duration, pitch);
}

void AudioController::Play(const Clip& clip, SoundType type, engine::Object& /*attachedObject*/) {
    Play(clip, type);
}

void AudioController::PlayMusic(const Clip& clip, float volume, const Group& group) {
    // Returns before volume and group are set, so asking again for the same piece does not change
    // how it sounds.
    if (HaveSameName(_musicChannel->Clip(), clip)) return;
    _musicChannel->group = group;
    _musicChannel->volume = volume;
    _musicChannel->SetClip(clip);
    _musicChannel->loop = true;
    // While muted, the clip still goes into the channel, so that `UnMuteMusic` can start it.
    if (!_muteMusic) _musicChannel->Play();
}

// Adds a player only when all are busy, so the list grows to the largest number of exclusive
// sounds heard at once.
PlayAndRemove& AudioController::IdleExclusivePlayer() {
    for (const auto& player : _exclusiveSounds) {
        if (!player->IsPlaying()) return *player;
    }
    return *_exclusiveSounds.emplace_back(engine::Object::Create("ExclusiveSound", &Owner()).Add<PlayAndRemove>());
}

// Prefers an idle channel, then cuts off the first one that does not loop. Only when all of them
// loop does it take them in turn.
AudioSource& AudioController::TakeSharedChannel() {
    auto& channels = _soundEffectChannels;
    for (const auto& channel : channels) {
        if (!channel->IsPlaying()) return *channel;
    }
    const auto oneShot = std::find_if(channels.begin(), channels.end(), [](const auto& c) { return !c->loop; });
    if (oneShot != channels.end()) _nextChannel = static_cast<std::size_t>(oneShot - channels.begin());
    AudioSource& taken = *channels.at(_nextChannel);
    // With three busy channels of which only the first loops, channel 1 is taken and the turn
    // passes to 2. Should all three loop by the next call, 2 is taken and the turn wraps to 0.
    _nextChannel = (_nextChannel + 1) % channels.size();
    return taken;
}

void AudioController::MuteMusic() {
    _muteMusic = true;
    StoreMuted(kMusicMuteKey, true);
    _musicChannel->Pause();
}

void AudioController::UnMuteMusic() {
    _muteMusic = false;
    StoreMuted(kMusicMuteKey, false);
    _musicChannel->Play();
}

void AudioController::SetSoundsMuted(bool isMuted) {
    _muteAudio = isMuted;
    StoreMuted(kSoundMuteKey, isMuted);
}

void AudioController::MuteAll() {
    MuteSounds();
    MuteMusic();
}

void AudioController::UnMuteAll() {
    UnMuteMusic();
    UnMuteSounds();
}

void AudioController::Stop(SoundType type) {
    if (type == SoundType::Music) _musicChannel->Stop();
}

void AudioController::Pause(SoundType type) {
    if (type == SoundType::Music) _musicChannel->Pause();
}

void AudioController::Resume(SoundType type) {
    if (type == SoundType::Music) _musicChannel->Play();
}

void AudioController::StopSound(const Clip& clip) {
    for (const auto& channel : _soundEffectChannels) {
        if (HaveSameName(channel->Clip(), clip)) return channel->Stop();
    }
    for (const auto& player : _exclusiveSounds) {
        if (HaveSameName(player->AudioClip(), clip)) return player->Stop();
    }
}

bool AudioController::isSoundPlaying() const {
    return std::any_of(_soundEffectChannels.begin(), _soundEffectChannels.end(),
                       [](const auto& channel) { return channel->IsPlaying(); });
}

void AudioController::ChangeVolume(SoundType type, float volume) {
    if (type == SoundType::Narration) {
        m_narrationVolume = volume;
        Settings::SetFloat(kNarrationVolumeKey, volume);
    } else if (type == SoundType::SoundEffect2D) {
        m_soundVolume = volume;
        for (const auto& channel : _soundEffectChannels) channel->SetClip(nullptr);
        Settings::SetFloat(kSoundVolumeKey, volume);
    } else if (type == SoundType::Music) {
        m_musicVolume = volume;
        _musicChannel->volume = volume;
        Settings::SetFloat(kMusicVolumeKey, volume);
    }
}

// The clip is passed by value because the routine lives on across frames, when a reference to the
// caller's clip might dangle.
engine::Routine AudioController::SwitchMusic(Clip clip, float volume) {
    while (ToHundredths(_musicChannel->volume) > 0) {
        _musicChannel->volume -= kFadeOutPerFrame;
        co_await engine::NextFrame();
    }
    _musicChannel->SetClip(clip);
    _musicChannel->loop = true;
    _musicChannel->volume = 0;
    while (ToHundredths(_musicChannel->volume) < volume) {
        _musicChannel->volume += kFadeInPerFrame;
        co_await engine::NextFrame();
    }
    // The last step can stop just short of the wanted volume or overshoot it, so the exact value
    // is set here.
    _musicChannel->volume = volume;
    if (!_muteMusic) _musicChannel->Play();
}

engine::Routine AudioController::ClearExclusiveSounds() {
    // Of 10 players 4 stay, and 6 go over as many frames. At least one stays if there are any.
    const std::size_t kept = _exclusiveSounds.size() / 3 + 1;
    while (_exclusiveSounds.size() > kept) {
        // The object has to be destroyed before the entry is dropped, as it is reached through
        // that entry.
        _exclusiveSounds.back()->Owner().Destroy();
        _exclusiveSounds.pop_back();
        co_await engine::NextFrame();
    }
    m_cachedSounds.clear();
}
