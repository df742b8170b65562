/*
 * Binds the settings to their names in the asset, where only the title is marked as required, and
 * looks the asset up by name on each call of Get.
 */
#include "core/Playfab/BackendSettings.h"

#include <stdexcept>

#include "engine/data/Assets.h"

void BackendSettings::Describe(engine::Type<BackendSettings>& type) {
    type.Field("titleId", &BackendSettings::titleId).Required();
    type.Field("consoleAddress", &BackendSettings::consoleAddress);
}

const BackendSettings& BackendSettings::Get() {
    const auto settings = engine::Assets::Resource<BackendSettings>("BackendSettings");
    if (!settings) throw std::runtime_error("[BackendSettings/Get] The resource \"BackendSettings\" is missing");
    return *settings;
}
