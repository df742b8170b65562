#include "engine/Types.h"

#include "engine/audio/AudioMixer.h"
#include "engine/scene/Object.h"

namespace engine {

void RegisterTypes() {
    RegisterType<Object>();
    RegisterType<AudioMixer>();
    RegisterType<AudioMixerGroup>();
}

}  // namespace engine
