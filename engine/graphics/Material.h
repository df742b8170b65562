#pragma once

#include <string_view>

#include "engine/data/Asset.h"

namespace engine {

/// How a picture is painted. With nothing set it is the plain look; the effects combine.
class Material final : public Asset {
public:
    static void Describe(Type<Material>& type);

    /// Adds its light to what is behind instead of covering it.
    bool additive = false;
    bool greyscale = false;
    /// "_GlowColor": light added all over the picture, as strong as its alpha.
    Color glowColor = Color::Clear();
    /// "_ShineColor": a band of light that sweeps across the screen every `shinePeriod` seconds of real time.
    Color shineColor = Color::Clear();
    float shinePeriod = 2.5f;

    bool IsPlain() const { return !additive && !greyscale && glowColor.a <= 0 && shineColor.a <= 0; }

    /// These throw for a name that is none of the above.
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color color);
};

}  // namespace engine
