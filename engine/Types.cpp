#include "engine/Types.h"

#include "engine/audio/AudioMixer.h"
#include "engine/scene/Object.h"
#include "engine/text/Font.h"
#include "engine/text/TextStyle.h"

namespace engine {

void RegisterTypes() {
    RegisterType<Object>();
    RegisterType<AudioMixer>();
    RegisterType<AudioMixerGroup>();
    RegisterType<Font>();
    RegisterType<TextStyle>();
}

}  // namespace engine
