/*
 * Flattens a tree of nested shapes into a list of mesh parts. `Build` runs each shape once, or
 * twice when mirrored; `BuildSide` works out placement, bone, colour and shading from the outer
 * context, and `BuildContent` adds parts or descends into the children. Each level changes its own
 * copy of the context, so siblings do not affect one another, while all append to the same
 * `parts`.
 */
#include "engine/world/mesh/Shape.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr int kDeepestNesting = 32;

Mat4 Placement(Vec3 position, Vec3 rotation, Vec3 scale) {
    // Going through `Transform` gives shapes the same order of scale, rotation and position as
    // scene objects.
    Transform transform;
    transform.position = position;
    transform.SetEulerAngles(rotation);
    transform.scale = scale;
    return transform.LocalMatrix();
}

std::string OtherSide(std::string bone) {
    if (bone.ends_with('L') || bone.ends_with('R')) bone.back() = bone.back() == 'L' ? 'R' : 'L';
    return bone;
}

}  // namespace

void Shape::Paint::Describe(Type<Paint>& type) {
    type.Field("name", &Paint::name).Required();
    type.Field("color", &Paint::color);
}

MeshPart Shape::Context::MakePart(MeshPart::Kind kind, Surface surface) const {
    MeshPart part{.kind = kind, .bone = bone, .surface = std::move(surface), .color = color, .shaded = shaded};
    const std::vector<Vec3>& points = part.surface.points;
    // The average must be complete before the next loop measures from it. Without points both
    // loops are skipped, leaving a ball of radius 0.
    for (const Vec3& point : points) part.middle += point / static_cast<float>(points.size());
    // The outline counts towards the reach, so a part is not culled while its ink could still
    // show.
    for (const Vec3& point : points) part.reach = std::max(part.reach, glm::distance(point, part.middle) + outline);
    return part;
}

void Shape::Describe(Type<Shape>& type) {
    type.Field("position", &Shape::_position);
    type.Field("rotation", &Shape::_rotation);
    type.Field("scale", &Shape::_scale);
    type.Field("bone", &Shape::_bone);
    type.Field("color", &Shape::_color);
    type.Field("outline", &Shape::_outline).Min(0);
    type.Field("shaded", &Shape::_shaded);
    type.Field("mirror", &Shape::_mirror);
    type.Items("Paint", &Shape::_paints);
    type.Children("shapes", &Shape::_shapes);
}

void Shape::Build(const Context& outer) const {
    // A file that inserts itself would otherwise recurse without end.
    if (outer.depth > kDeepestNesting) throw std::invalid_argument("the shapes contain themselves");
    BuildSide(outer, false);
    if (_mirror) BuildSide(outer, true);
}

void Shape::BuildSide(Context context, bool flipped) const {
    ++context.depth;
    // Flips the outer x axis before this shape's own placement applies, so a shape at x = 0.3 gets
    // its twin at x = -0.3.
    if (flipped) context.toBone[0] = -context.toBone[0];
    context.toBone *= Placement(_position, _rotation, _scale);
    // A mirrored shape inside a mirrored one is the right way round again, hence the exclusive or.
    context.mirrored ^= flipped;
    context.shaded &= _shaded;
    if (_outline >= 0) context.outline = _outline;
    // On the mirrored side "HandL" becomes "HandR"; names without such an ending stay. A shape
    // without a bone keeps the outer one.
    if (!_bone.empty()) context.bone = context.mirrored ? OtherSide(_bone) : _bone;

    // Outer paints come first, so a file's own paints are defaults for whoever inserts it.
    context.paints.insert(context.paints.end(), _paints.begin(), _paints.end());
    // A colour is either a literal with '#' or the name of a paint, of which the first match wins.
    // Left empty, it is inherited.
    if (_color.starts_with('#')) {
        ReadValue(Source(_color), context.color);
    } else if (!_color.empty()) {
        const auto paint = std::find_if(context.paints.begin(), context.paints.end(),
                                        [&](const Paint& candidate) { return candidate.name == _color; });
        if (paint == context.paints.end()) throw std::invalid_argument("there is no paint \"" + _color + '"');
        context.color = paint->color;
    }
    BuildContent(context);
}

void Shape::BuildContent(const Context& context) const {
    for (const auto& shape : _shapes) shape->Build(context);
}

void Insert::Describe(Type<Insert>& type) {
    type.Base<Shape>();
    type.Field("file", &Insert::_file).Required();
}

void Insert::BuildContent(const Context& context) const {
    BuildOther(*_file, context);
    Shape::BuildContent(context);
}

void Repeat::Describe(Type<Repeat>& type) {
    type.Base<Shape>();
    type.Field("count", &Repeat::_count).Min(1).Max(1000);
    type.Field("move", &Repeat::_move);
    type.Field("turn", &Repeat::_turn);
}

void Repeat::BuildContent(const Context& context) const {
    Context copy = context;
    for (int i = 0; i < _count; ++i) {
        Shape::BuildContent(copy);
        // Steps add up, each taken in the frame the last one left: a move of 0.5 puts three copies
        // at 0, 0.5 and 1, and a turn bends the row.
        copy.toBone *= Placement(_move, _turn, Vec3(1));
    }
}

}  // namespace engine
