#include "core/Types.h"

#include "core/Async/MainThreadDispatcher.h"
#include "core/Audio/AudioController.h"
#include "core/Localize/TextLocalizationFiles.h"

namespace core {

using engine::RegisterType;

void RegisterTypes() {
    RegisterType<AudioController>();
    RegisterType<Localize::TextLocalizationFiles>();
    RegisterType<MainThreadDispatcher>();
}

}  // namespace core
