/*
 * Lets data set the render scale, from 0.1 to 1, and fetches the settings through `Assets` on each
 * call.
 */
#include "engine/graphics/RenderSettings.h"

#include "engine/data/Assets.h"

namespace engine {

void RenderSettings::Describe(Type<RenderSettings>& type) {
    type.Field("renderScale", &RenderSettings::renderScale).Min(0.1f).Max(1);
}

const RenderSettings& RenderSettings::Current() {
    return *Assets::Load<RenderSettings>("graphics/settings");
}

}  // namespace engine
