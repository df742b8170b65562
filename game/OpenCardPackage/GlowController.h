#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class Material;
class SpriteRenderer;
}  // namespace engine

namespace _Project::Screens::OpenCardPackage {

/// Makes the pack's sprites glow as strongly as one reference sprite shows, so that a clip keys a single alpha.
class GlowController final : public engine::Behaviour {
public:
    static constexpr std::string_view GLOW_PROPERTY = "_GlowColor";

    static void Describe(engine::Type<GlowController>& type);

    void SetGlowIntensity(float glowIntensity);

private:
    void OnStart() override;
    void OnFrame() override;

    void SetupGlowByMaterial();

    engine::Ref<engine::SpriteRenderer> _glowSpriteReference;
    std::shared_ptr<engine::Material> _glowMaterialReference;
    /// These take the glow's colour as their own.
    std::vector<engine::Ref<engine::SpriteRenderer>> _glowSpritesByColor;
    /// These share `_glowMaterialInstance`.
    std::vector<engine::Ref<engine::SpriteRenderer>> _glowSpritesByMaterial;
    std::shared_ptr<engine::Material> _glowMaterialInstance;
};

}  // namespace _Project::Screens::OpenCardPackage
