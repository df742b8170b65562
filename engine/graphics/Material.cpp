/*
 * Lists a material's fields for data files and gives access to its two colours by name at run
 * time. Both ways use the same name constants, so a name that works in data also works in code.
 */
#include "engine/graphics/Material.h"

#include <stdexcept>

namespace engine {
namespace {

constexpr const char* kGlowColor = "_GlowColor";
constexpr const char* kShineColor = "_ShineColor";

// Answers with a pointer to the member, so that reading and writing share one list of names and
// one error.
Color Material::*ColorNamed(std::string_view property) {
    if (property == kGlowColor) return &Material::glowColor;
    if (property == kShineColor) return &Material::shineColor;
    throw std::invalid_argument("a material has no colour " + std::string(property));
}

}  // namespace

void Material::Describe(Type<Material>& type) {
    type.Field("additive", &Material::additive);
    type.Field("greyscale", &Material::greyscale);
    type.Field(kGlowColor, &Material::glowColor);
    type.Field(kShineColor, &Material::shineColor);
    type.Field("shinePeriod", &Material::shinePeriod).Min(0.1f);
}

Color Material::GetColor(std::string_view property) const {
    return this->*ColorNamed(property);
}

void Material::SetColor(std::string_view property, Color color) {
    this->*ColorNamed(property) = color;
}

}  // namespace engine
