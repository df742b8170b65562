/*
 * Copies the alpha of one reference sprite into a glow colour each frame and spreads it to two
 * groups of sprites, one through a shared material and one through their own colour. Since
 * `OnFrame` sets the value anew, an intensity set from outside lasts only until the next frame.
 */
#include "game/OpenCardPackage/GlowController.h"

#include "engine/graphics/Material.h"
#include "engine/world/effects/SpriteRenderer.h"

namespace _Project::Screens::OpenCardPackage {

void GlowController::Describe(engine::Type<GlowController>& type) {
    type.Field("_glowSpriteReference", &GlowController::_glowSpriteReference).Required();
    type.Field("_glowMaterialReference", &GlowController::_glowMaterialReference).Required();
    type.Field("_glowSpritesByColor", &GlowController::_glowSpritesByColor);
    type.Field("_glowSpritesByMaterial", &GlowController::_glowSpritesByMaterial);
}

void GlowController::OnStart() {
    SetupGlowByMaterial();
    SetGlowIntensity(0);
}

void GlowController::OnFrame() {
    // A hidden reference counts as 0, whatever alpha it still holds.
    SetGlowIntensity(_glowSpriteReference->Owner().IsActiveInHierarchy() ? _glowSpriteReference->color.a : 0);
}

void GlowController::SetupGlowByMaterial() {
    // Works on a clone, so that the referenced material keeps its own colour.
    _glowMaterialInstance = engine::Clone(*_glowMaterialReference);
    for (const auto& sprite : _glowSpritesByMaterial) sprite->material = _glowMaterialInstance;
}

void GlowController::SetGlowIntensity(float glowIntensity) {
    // Covers a call that comes before `OnStart`.
    if (!_glowMaterialInstance) SetupGlowByMaterial();
    engine::Color glow = _glowMaterialInstance->GetColor(GLOW_PROPERTY);
    glow.a = glowIntensity;
    _glowMaterialInstance->SetColor(GLOW_PROPERTY, glow);
    for (const auto& sprite : _glowSpritesByColor) sprite->color = glow;
}

}  // namespace _Project::Screens::OpenCardPackage
