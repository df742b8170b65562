#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"

class PlayAndRemove;

/// The one sound service: a music channel, shared effect channels, and a player for each exclusive sound.
/// It keeps the player's mute choices in the settings store.
class AudioController final : public engine::Behaviour {
public:
    enum class SoundType { Music, SoundEffect2D, Speech, SoundEffect3D, Narration };
    using Clip = std::shared_ptr<engine::AudioClip>;
    using Group = std::shared_ptr<engine::AudioMixerGroup>;

    /// How many shared effect channels there are.
    int SoundEffectChannel = 1;

    static void Describe(engine::Type<AudioController>& type);

    /// Found in the loaded scenes or created, and kept across scene loads.
    static AudioController& Instance();

    /// Music always loops, and the piece that is on already is left alone. An exclusive effect gets a player of its
    /// own; any other takes a shared channel, where `duration`, `pitch` and `panStereo` do not apply.
    /// A missing clip, `Speech` and `SoundEffect3D` play nothing.
    void Play(const Clip& clip, SoundType type, float volume = 1, bool loop = false, bool exclusiveSound = true,
              float duration = 0, float pitch = 1, float panStereo = 0, const Group& customGroup = nullptr);
    void Play(const std::string& resourcePath, SoundType type, float volume = 1, bool loop = false,
              bool exclusiveSound = false, float duration = 0, float pitch = 1);
    void Play(const Clip& clip, SoundType type, engine::Object& attachedObject);

    void MuteMusic();
    void UnMuteMusic();
    /// Effects that are playing go on.
    void MuteSounds() { SetSoundsMuted(true); }
    void UnMuteSounds() { SetSoundsMuted(false); }
    // Not called by the game; kept on purpose.
    void MuteAll();
    // Not called by the game; kept on purpose.
    void UnMuteAll();
    bool IsMusicMuted() const { return _muteMusic; }
    bool IsSoundMuted() const { return _muteAudio; }

    /// These three act on `Music` alone.
    void Stop(SoundType type);
    void Pause(SoundType type);
    // Not called by the game; kept on purpose.
    void Resume(SoundType type);

    // Not called by the game; kept on purpose.
    void StopSound(const Clip& clip);
    // Not called by the game; kept on purpose.
    /// Whether a shared channel is playing.
    bool isSoundPlaying() const;
    // Not called by the game; kept on purpose.
    /// Stores the volume. Later sounds still play at the one their caller gives.
    void ChangeVolume(SoundType type, float volume);

    /// Fades the music out, and comes back with `clip`.
    engine::Routine SwitchMusic(Clip clip, float volume);
    // Not called by the game; kept on purpose.
    /// Destroys about two thirds of the exclusive players, one a frame, and forgets the clips loaded by path.
    engine::Routine ClearExclusiveSounds();

private:
    void OnCreate() override { SetUp(); }
    void SetUp();
    void ReadSettings();
    void LoadMixer();
    void SetSoundsMuted(bool isMuted);
    void PlayMusic(const Clip& clip, float volume, const Group& group);
    PlayAndRemove& IdleExclusivePlayer();
    engine::AudioSource& TakeSharedChannel();

    static inline engine::Ref<AudioController> _instance;

    std::map<std::string, Clip> m_cachedSounds;
    float m_soundVolume = 1;
    float m_narrationVolume = 1;
    float m_musicVolume = 1;
    std::vector<engine::Ref<engine::AudioSource>> _soundEffectChannels;
    engine::Ref<engine::AudioSource> _musicChannel;
    std::size_t _nextChannel = 0;
    bool _muteMusic = false;
    bool _muteAudio = false;
    std::vector<engine::Ref<PlayAndRemove>> _exclusiveSounds;
    std::shared_ptr<engine::AudioMixer> _mixer;
    Group _audioMixerMaster;
    Group _audioMixerBGM;
    Group _audioMixerSFX;
};
