/*
 * Turns mesh parts into toon-shaded triangles, decals and ink outlines, all sharing one vertex
 * list. `Add` transforms a part on the CPU, keeps the triangles that face the camera and, for
 * solid parts, builds a ribbon along the silhouette. Scratch lists carry results between these
 * steps: `_inView` holds the part's points and `_facesCamera` one flag per triangle, so the steps
 * must run in that order. `DrawSurfaces` uploads everything and draws solids and decals, after
 * which `DrawInk` draws the ribbons from the same buffer.
 */
#include "engine/world/drawing/SolidBatch.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>
#include <string>

#include "engine/graphics/Gpu.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Sprite.h"
#include "engine/world/drawing/View.h"
#include "engine/world/mesh/MeshPart.h"

namespace engine {
namespace {

constexpr const char* kVertexSource = R"(
layout(location = 0) in vec4 aClip;
layout(location = 1) in vec4 aNormalAndGloss;
layout(location = 2) in vec2 aDetail;
layout(location = 3) in vec4 aColor;
out vec3 normal;
out vec2 detail;
flat out vec4 color;
flat out float gloss;
void main() {
    gl_Position = aClip;
    normal = aNormalAndGloss.xyz;
    gloss = aNormalAndGloss.w;
    detail = aDetail;
    color = aColor;
})";

// The light travels with the camera, so every shot and every card picture is lit alike.
constexpr const char* kToonSource = R"(
in vec3 normal;
in vec2 detail;
flat in vec4 color;
flat in float gloss;
out vec4 result;
const vec3 kToLight = vec3(0.46, 0.42, -0.78);
const vec3 kToShine = vec3(0.40, 0.55, -0.733);
const vec3 kShade = vec3(0.78, 0.68, 0.82);
const vec3 kInk = vec3(0.090, 0.071, 0.169);

float Above(float value, float threshold) {
    return clamp((value - threshold) / (fwidth(value) + 1e-5) + 0.5, 0.0, 1.0);
}
vec3 Toon(vec3 paint) {
    vec3 n = normalize(normal);
    vec3 toned = paint * mix(kShade, vec3(1.0), Above(dot(n, kToLight), 0.25));
    return mix(toned, vec3(1.0, 0.93, 0.9), gloss * Above(dot(n, kToShine), 0.955));
}
)";

/// A normal that is always lit and never shines.
constexpr Vec3 kUnshadedNormal{0, 0, -1};
// In pixels: a distant outline stops thinning here.
constexpr float kThinnestInk = 1.2f;

/// For what is one metre from the camera.
float PixelsPerMetre(const View& view) {
    // The projection maps the view's height to -1 to 1, hence the half: a factor of 2 at 1080
    // pixels gives 1080 pixels per metre.
    return view.projection[1][1] * view.pixels.y / 2;
}

// Here `detail.x` counts pixels outwards from the edge and `detail.y` is the ink's width. At width
// 3, paint turns to ink from 0 to 1, stays ink until 3 and fades out by 4. At width 0 the ribbon
// is one pixel of the part's own paint fading out, which smooths the edge. On the surface itself
// `detail.x` is 0, giving plain paint.
Shader& SolidShader() {
    static Shader shader(kVertexSource, std::string(kToonSource) + R"(
void main() {
    float inked = clamp(detail.x, 0.0, 1.0) * min(detail.y, 1.0);
    result = vec4(mix(Toon(color.rgb), kInk, inked), 1.0) * clamp(detail.y + 1.0 - detail.x, 0.0, 1.0);
})");
    return shader;
}

Shader& DecalShader() {
    static Shader shader(kVertexSource, std::string(kToonSource) + R"(
uniform sampler2D picture;
void main() {
    vec4 paint = texture(picture, detail) * color;
    result = vec4(Toon(paint.rgb), paint.a);
})");
    return shader;
}

}  // namespace

// The attributes are listed in the order of the vertex shader's locations 0 to 3, and the two must
// change together.
SolidBatch::SolidBatch()
    : _buffer(sizeof(Vertex), {{TriangleBuffer::Attribute::Kind::Floats, 4, offsetof(Vertex, clip)},
                               {TriangleBuffer::Attribute::Kind::Floats, 4, offsetof(Vertex, normalAndGloss)},
                               {TriangleBuffer::Attribute::Kind::Floats, 2, offsetof(Vertex, detail)},
                               {TriangleBuffer::Attribute::Kind::Bytes, 4, offsetof(Vertex, color)}}) {}

void SolidBatch::Clear() {
    _vertices.clear();
    _solids.clear();
    _decals.clear();
    _ink.clear();
    _decalRuns.clear();
}

void SolidBatch::Add(const MeshPart& part, const Mat4& toWorld, const View& view) {
    const float determinant = glm::determinant(toWorld);
    // A part squashed flat has no inverse for turning its normals and no inside or outside.
    if (determinant == 0) return;
    const bool mirrored = determinant < 0;
    const auto base = static_cast<Index>(_vertices.size());
    AddVertices(part, view.toView * toWorld, view);

    if (part.kind == MeshPart::Kind::Solid) {
        AddFrontFaces(part.surface, mirrored, base, _solids);
        AddInk(part.surface, mirrored, base, view);
        return;
    }
    Texture* texture = part.sprite->Region().texture.get();
    // Only consecutive decals with the same texture share a run, which keeps them in the order
    // they were added.
    if (_decalRuns.empty() || _decalRuns.back().texture != texture) _decalRuns.push_back({texture, _decals.size(), 0});
    AddFrontFaces(part.surface, mirrored, base, _decals);
    _decalRuns.back().count = _decals.size() - _decalRuns.back().first;
}

void SolidBatch::AddVertices(const MeshPart& part, const Mat4& toView, const View& view) {
    const Surface& surface = part.surface;
    // The cube root of the volume's change is the mean scale: doubling all three axes gives a
    // determinant of 8 and a scale of 2.
    const float scale = std::cbrt(std::abs(glm::determinant(toView)));
    // The inverse transpose keeps normals upright under uneven scaling but divides them by the
    // scale, which the factor restores. `gloss` and the lighting need only their direction.
    const glm::mat3 turnNormal = glm::inverseTranspose(glm::mat3(toView)) * scale;
    const float inkAtOneMetre = part.outline * scale * PixelsPerMetre(view);
    const TextureRegion* picture = part.sprite ? &part.sprite->Region() : nullptr;
    const Rgba color = Rgba::From(part.color);

    _inView.clear();
    for (size_t i = 0; i < surface.points.size(); ++i) {
        const Vec4 point = toView * Vec4(surface.points[i], 1);
        const Vec3 normal = part.shaded ? turnNormal * surface.normals[i] : kUnshadedNormal;
        // An outline of 0.01 at 1080 pixels per metre is 10.8 pixels wide at one metre and 2.16 at
        // five; at twenty, 0.54 is raised to 1.2. The near limit avoids dividing by zero or a
        // negative distance.
        const float ink = part.outline > 0 ? std::max(kThinnestInk, inkAtOneMetre / std::max(point.z, View::kNear)) : 0;
        _inView.emplace_back(point);
        _vertices.push_back({view.projection * point,
                             {normal, part.gloss},
                             picture ? picture->At(surface.uvs[i]) : Vec2(0, ink),
                             color});
    }
}

void SolidBatch::AddFrontFaces(const Surface& surface, bool mirrored, Index base, std::vector<Index>& indices) {
    _facesCamera.clear();
    for (const auto& [a, b, c] : surface.triangles) {
        // The camera sits at the origin, so the sign tells whether the face's normal points away
        // from it. A triangle five metres ahead with normal (0, 0, -1) gives a negative value and
        // is kept. Mirroring reverses the winding and so the test; an edge-on triangle, at 0, is
        // dropped either way.
        const float away = glm::dot(glm::cross(_inView[b] - _inView[a], _inView[c] - _inView[a]), _inView[a]);
        // Hidden triangles get an entry too, since `AddInk` looks triangles up by their number in
        // the surface.
        _facesCamera.push_back(mirrored ? away > 0 : away < 0);
        if (_facesCamera.back()) indices.insert(indices.end(), {base + a, base + b, base + c});
    }
}

void SolidBatch::AddInk(const Surface& surface, bool mirrored, Index base, const View& view) {
    // An edge shorter than this many pixels has a say in its joints only by its length: its direction is unsteady.
    constexpr float kSteadyLength = 3;
    const auto onScreen = [&](int point) {
        const Vec4 clip = _vertices[base + point].clip;
        // In pixels from the middle of the screen.
        return Vec2(clip) / clip.w * view.pixels * 0.5f;
    };

    _edges.clear();
    _joints.assign(surface.points.size(), {});
    for (size_t t = 0; t < surface.triangles.size(); ++t) {
        for (int i = 0; _facesCamera[t] && i < 3; ++i) {
            const int neighbour = surface.neighbours[t][i];
            // An edge is on the silhouette when its triangle faces the camera and the one across
            // it is missing or faces away.
            if (neighbour != Surface::kNoNeighbour && _facesCamera[neighbour]) continue;
            const int a = surface.triangles[t][i], b = surface.triangles[t][(i + 1) % 3];
            // Points nearer than this, or behind the camera, do not project to usable screen
            // positions.
            if (std::min(_inView[a].z, _inView[b].z) < View::kNear) continue;
            // Visible triangles run clockwise on screen, so outwards is to the left of each edge.
            // Mirrored ones run the other way and are turned round here.
            const Vec2 along = (onScreen(b) - onScreen(a)) * (mirrored ? -1.0f : 1.0f);
            const float length = std::max(glm::length(along), 1e-4f), weight = std::min(length, kSteadyLength);
            for (const int end : {a, b}) {
                // Adds a unit normal times the weight: edges of 3 and 10 pixels both count 3, and
                // one of 1 pixel counts 1.
                _joints[end].outwards += Vec2(-along.y, along.x) * (weight / length);
                _joints[end].weight += weight;
            }
            _edges.emplace_back(a, b);
        }
    }
    // A second pass, because a joint's direction is known only once all the edges that meet there
    // have been added.
    for (const auto& [a, b] : _edges) {
        const Index outerA = OuterVertex(_joints[a], base + a, view);
        const Index outerB = OuterVertex(_joints[b], base + b, view);
        _ink.insert(_ink.end(), {base + a, outerA, outerB, base + a, outerB, base + b});
    }
}

SolidBatch::Index SolidBatch::OuterVertex(Joint& joint, Index inner, const View& view) {
    constexpr float kLongestMitre = 1.5f;
    constexpr float kLean = 0.5f;
    // Edges that meet share one outer vertex, which leaves no gap between their ribbons. Index 0
    // can mean "not made yet", as the part's own vertices come earlier in the list.
    if (joint.outerVertex) return joint.outerVertex;

    const Vec2 mean = joint.outwards / joint.weight;
    const float agreement = std::max(glm::length(mean), 1e-3f);
    // A corner must reach further out to keep the ribbon's width. At a right angle the mean normal
    // is 0.707 long, so the reach is 1.414; sharper corners stop at 1.5. Normals that cancel out
    // give a reach near 0.
    const Vec2 mitre = mean / agreement * std::min(1 / agreement, kLongestMitre);
    Vertex outer = _vertices[inner];
    // One pixel beyond the ink, for the shader's fade.
    outer.detail.x = outer.detail.y + 1;
    // Converts pixels to clip space, whose width of 2 spans the screen; multiplying by w undoes
    // the later division.
    outer.clip += Vec4(mitre * outer.detail.x * 2.0f / view.pixels * outer.clip.w, 0, 0);
    // Leaning towards the camera, the ribbon stays whole where another surface lies close beside the edge.
    const float leanedDistance = outer.clip.w * (1 - kLean * outer.detail.x / PixelsPerMetre(view));
    // Only the depth changes. Keeping the old w leaves the vertex where it is on screen.
    outer.clip.z = outer.clip.w * (view.projection[2][2] + view.projection[3][2] / leanedDistance);
    joint.outerVertex = static_cast<Index>(_vertices.size());
    _vertices.push_back(outer);
    return joint.outerVertex;
}

void SolidBatch::DrawSurfaces() {
    if (_solids.empty()) return;
    // One buffer holds solids, decals and ink in this order, and the offsets in the draw calls
    // here and in `DrawInk` depend on it.
    _all = _solids;
    _all.insert(_all.end(), _decals.begin(), _decals.end());
    _all.insert(_all.end(), _ink.begin(), _ink.end());
    _buffer.Fill(_vertices.data(), _vertices.size(), _all);

    Gpu::SetBlending(false);
    Gpu::SetDepth(Gpu::Depth::TestAndWrite);
    SolidShader().Use();
    _buffer.Draw(0, _solids.size());

    // Decals blend over the solids and are tested against their depth without writing their own.
    Gpu::SetBlending(true);
    Gpu::SetDepth(Gpu::Depth::Test);
    for (const DecalRun& run : _decalRuns) {
        DecalShader().Use();
        run.texture->Bind();
        _buffer.Draw(_solids.size() + run.first, run.count);
    }
}

void SolidBatch::DrawInk() {
    // Ink exists only where a visible solid triangle was added, so past this line `DrawSurfaces`
    // has had something to upload. It must have run first.
    if (_ink.empty()) return;
    Gpu::SetBlending(true);
    Gpu::SetDepth(Gpu::Depth::Test);
    SolidShader().Use();
    _buffer.Draw(_solids.size() + _decals.size(), _ink.size());
}

}  // namespace engine
