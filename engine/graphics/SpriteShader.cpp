/*
 * Holds the GLSL for sprite triangles and picks one of three programs: vertex colour alone,
 * texture times colour, or the same with a material's effects. They share one vertex stage, and
 * each call makes its program current before setting the uniforms.
 */
#include "engine/graphics/SpriteShader.h"

#include "engine/base/Time.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"

namespace engine {
namespace {

// `diagonal` comes from the position after projection, so the shine band lies across the whole
// view and not across each sprite.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 toClipSpace;
out vec2 uv;
out vec4 color;
out float diagonal;
void main() {
    gl_Position = toClipSpace * vec4(aPosition, 1.0);
    uv = aUv;
    color = aColor;
    diagonal = dot(gl_Position.xy, vec2(1.0, -0.3)) / gl_Position.w;
})";

// `picture` is not set from here, so the sampler keeps its default of 0, the first texture unit.
constexpr const char* kPlainSource = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() {
    result = texture(picture, uv) * color;
})";

constexpr const char* kUntexturedSource = R"(
in vec4 color;
out vec4 result;
void main() {
    result = color;
})";

// The band is full within 0.02 of its middle and gone beyond 0.07. Light is scaled by the paint's
// alpha, so clear pixels stay dark. `cover` scales only the alpha written out, not the colour.
constexpr const char* kEffectsSource = R"(
uniform sampler2D picture;
uniform float grey, cover, shinePhase;
uniform vec4 glow, shine;
in vec2 uv;
in vec4 color;
in float diagonal;
out vec4 result;
void main() {
    vec4 paint = texture(picture, uv) * color;
    float band = 1.0 - smoothstep(0.02, 0.07, abs(fract(diagonal * 0.8 - shinePhase) - 0.5));
    vec3 light = glow.rgb * glow.a + shine.rgb * shine.a * band;
    vec3 toned = mix(paint.rgb, vec3(dot(paint.rgb, vec3(0.30, 0.59, 0.11))), grey);
    result = vec4(toned + light * paint.a, paint.a * cover);
})";

}  // namespace

TriangleBuffer SpriteVertex::MakeBuffer() {
    using Kind = TriangleBuffer::Attribute::Kind;
    return {sizeof(SpriteVertex),
            {{Kind::Floats, 3, offsetof(SpriteVertex, position)},
             {Kind::Floats, 2, offsetof(SpriteVertex, uv)},
             {Kind::Bytes, 4, offsetof(SpriteVertex, color)}}};
}

void SpriteShader::UseUntextured(const Mat4& toClipSpace) {
    static Shader shader(kVertexSource, kUntexturedSource);
    shader.Use();
    shader.Set("toClipSpace", toClipSpace);
}

void SpriteShader::Use(const Material* material, const Mat4& toClipSpace) {
    static Shader plain(kVertexSource, kPlainSource);
    static Shader effects(kVertexSource, kEffectsSource);

    const bool isPlain = !material || material->IsPlain();
    Shader& shader = isPlain ? plain : effects;
    shader.Use();
    shader.Set("toClipSpace", toClipSpace);
    // `material` may be null here, and the plain program has none of the uniforms below.
    if (isPlain) return;

    shader.Set("grey", material->greyscale ? 1.0f : 0.0f);
    shader.Set("cover", material->additive ? 0.0f : 1.0f);
    shader.Set("glow", material->glowColor.AsVec4());
    shader.Set("shine", material->shineColor.AsVec4());
    // At time 7.5 with a period of 3, 2.5 wraps to 0.5. The shader takes `fract`, so the jump from
    // 1 back to 0 does not show.
    shader.Set("shinePhase", static_cast<float>(std::fmod(Time::RealNow() / material->shinePeriod, 1.0)));
}

}  // namespace engine
