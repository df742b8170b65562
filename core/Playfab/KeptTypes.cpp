#include "core/Playfab/BackendSettings.h"
#include "core/Playfab/PlayfabController.h"
#include "engine/data/Type.h"

namespace {

void RegisterTypes() {
    engine::RegisterType<BackendSettings>();
    engine::RegisterType<PlayfabController>();
}

[[maybe_unused]] const bool registered = engine::TypeInfo::AddKeptTypes("core", RegisterTypes);

}  // namespace

/// The library's link options name this, so that a program that links the back end registers its types.
extern "C" void trickdeck_hosted_backend();
extern "C" void trickdeck_hosted_backend() {}
