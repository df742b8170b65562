#pragma once

#include "engine/data/Asset.h"

namespace engine {

/// What the game may change about drawing while it runs.
class RenderSettings final : public Asset {
public:
    static void Describe(Type<RenderSettings>& type);

    /// The settings that the renderer follows: the asset "graphics/settings".
    static const RenderSettings& Current();

    /// Below 1, cameras draw that share of the screen's width and height in pixels. The UI stays sharp.
    float renderScale = 1;
};

}  // namespace engine
