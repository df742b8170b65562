/*
 * Keeps the one OpenAL device and context that the voices play on. Both ways of opening close the
 * old output first and then go through Use, which either sets up both or leaves none. A missing
 * system output is only logged, while a failed loopback throws.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// Between calls, both of these are set or both are null.
ALCdevice* device = nullptr;
ALCcontext* context = nullptr;

bool Use(ALCdevice* opened, const ALCint* attributes) {
    // Stored before the context is made, so that Close can release whatever a failure leaves
    // behind.
    device = opened;
    context = device ? alcCreateContext(device, attributes) : nullptr;
    if (context && alcMakeContextCurrent(context) == ALC_TRUE) return true;
    AudioDevice::Close();
    return false;
}

}  // namespace

bool AudioDevice::Open() {
    Close();
    // Nothing here sends sound through effects, and each voice's sends would take memory of their own.
    const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
    if (Use(alcOpenDevice(nullptr), attributes)) return true;
    Log::Info("[AudioDevice/Open] There is no sound device; the game runs silently");
    return false;
}

void AudioDevice::OpenLoopback() {
    Close();
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 kLoopbackRate,
                                 ALC_MAX_AUXILIARY_SENDS,
                                 0,
                                 0};
    if (!Use(alcLoopbackOpenDeviceSOFT(nullptr), attributes)) throw std::runtime_error("Cannot open a loopback device");
}

std::vector<float> AudioDevice::Listen(float seconds) {
    const auto frames = static_cast<ALCsizei>(seconds * kLoopbackRate);
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    // Needs an open loopback. The buffer must match the format asked for there, two floats a
    // frame: half a second is 22050 frames and 44100 floats.
    alcRenderSamplesSOFT(device, samples.data(), frames);
    return samples;
}

void AudioDevice::Close() {
    if (context) {
        // The order matters: voices delete their OpenAL sources and buffers while the context is
        // still current, and a device can be closed only once its context is gone.
        AudioSource::StopAll();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
    context = nullptr;
    device = nullptr;
}

bool AudioDevice::IsOpen() {
    return context != nullptr;
}

}  // namespace engine
