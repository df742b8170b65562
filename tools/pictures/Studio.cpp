/*
 * Turns a shot into a finished bitmap. Photograph makes the body, poses it, settles the camera,
 * draws at twice the size and halves the result. The camera comes from the shot's own span, or
 * from trial drawings whose covered area is measured against the margins. Drawing takes in every
 * drawable there is, not just this body, so the body has to be destroyed before the next shot.
 */
#include "tools/pictures/Studio.h"

#include <algorithm>
#include <glm/trigonometric.hpp>
#include <stdexcept>

#include "engine/FrameLoop.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Gpu.h"
#include "engine/graphics/RenderTarget.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Template.h"
#include "engine/world/drawing/PictureBatch.h"
#include "engine/world/drawing/View.h"
#include "engine/world/effects/ParticleSystem.h"
#include "engine/world/effects/Switch.h"
#include "tools/pictures/Shot.h"

using namespace engine;

namespace {

// Inactive objects are searched too, since a shot may show what is hidden. The first match counts,
// and the body itself is refused.
Object& Named(Object& body, const std::string& name) {
    Object* found = nullptr;
    body.Visit(Include::Inactive, [&](Object& object) {
        if (!found && object.Name() == name) found = &object;
    });
    if (!found || found == &body) throw std::invalid_argument("the body has no object \"" + name + '"');
    return *found;
}

void Pose(Object& body, const Shot& shot) {
    constexpr int kFramesToKindle = 20;
    constexpr float kKindlingStep = 1.0f / 30;

    auto& animator = body.Require<Animator>();
    // Switched off so that the pose comes from this one moment of the clip and not from playback.
    animator.SetEnabled(false);
    animator.Sample(shot.clip, shot.time);
    for (const std::string& name : shot.show) {
        // The parent's Switch chooses among its children by index, so a name is turned into its
        // place among its siblings. Hiding comes afterwards and acts on single objects.
        const Object& choice = Named(body, name);
        choice.Parent()->Require<Switch>().SetShown(choice.SiblingIndex());
    }
    for (const std::string& name : shot.hide) Named(body, name).SetActive(false);
    if (!shot.particles) return;
    for (const auto& system : body.GetAllInChildren<ParticleSystem>()) system->Play();
    // Twenty steps of 1/30 make two thirds of a second, time for particles to appear.
    for (int i = 0; i < kFramesToKindle; ++i) FrameLoop::Step(kKindlingStep);
}

/// A camera that sees `span` metres from bottom to top around `aim`.
struct Framing {
    Vec3 aim;
    float span;

    View ViewOf(const Shot& shot, Pixels size) const {
        // With no turn, tilt or roll, the half turn puts the camera on the positive z side of
        // `aim`, looking back along z.
        const Quat rotation = FromEuler({shot.tilt, 180 + shot.turn, shot.roll});
        // This is the tangent of half the field of view. A span of 0.9 at distance 4.5 gives 0.1,
        // about 11.4 degrees in full, if Heightening is 1.
        const float halfHeight = span / 2 / shot.distance / View::Heightening(size);
        return {{aim - rotation * Vec3(0, 0, shot.distance), rotation, glm::degrees(2 * std::atan(halfHeight))}, size};
    }
};

Bitmap Draw(const View& view, const Sprite* backdrop) {
    RenderTarget target(view.pixels);
    target.Bind();
    Gpu::ClearColor(Color::Clear());
    Gpu::ClearDepth();
    // Without a backdrop the ground stays transparent, which Covered relies on to find the body.
    if (backdrop) {
        PictureBatch batch;
        batch.AddQuad({.sprite = backdrop, .order = -1}, Vec3(0), {1, 0, 0}, {0, 1, 0}, Color::White());
        batch.Sort();
        batch.Draw(PictureBatch::Stage::Behind, Mat4(1));
    }
    Drawable::DrawAll(view, LayerMask::All());
    return Gpu::ReadViewport();
}

/// The box around everything drawn, as shares of the picture.
Rect Covered(const Bitmap& picture) {
    // The box starts inside out, so the first drawn pixel sets both corners, and it stays empty if
    // there is none. The far corner is one past the pixel: one at (3, 4) gives (3, 4) to (4, 5).
    Rect box{picture.Size(), Vec2(0)};
    for (int y = 0; y < picture.Size().y; ++y) {
        for (int x = 0; x < picture.Size().x; ++x) {
            if (picture.At(x, y).a > 0) box = {glm::min(box.min, Vec2(x, y)), glm::max(box.max, Vec2(x + 1, y + 1))};
        }
    }
    if (box.IsEmpty()) throw std::invalid_argument("nothing is in the picture");
    return {box.min / Vec2(picture.Size()), box.max / Vec2(picture.Size())};
}

/// Makes the body as large as the margins allow, standing on the bottom one.
Framing FitToMargins(const Shot& shot) {
    constexpr float kWideEnough = 5;
    // Margins are left, bottom, right, top. The defaults on 400 by 440 leave shares from 0.07 to
    // 0.93 across and about 0.068 to 0.918 upwards.
    const Rect room{Vec2(shot.margin) / shot.size, 1.0f - Vec2(shot.margin.z, shot.margin.w) / shot.size};
    const auto footOf = [](const Rect& box) { return Vec2(box.Center().x, box.min.y) - 0.5f; };

    // Moving the camera changes the perspective a little, so the second round corrects the first.
    Framing framing{shot.aim, kWideEnough};
    // The first round leaves a quarter to spare, so the body is not cut off when it is measured
    // again.
    for (const float slack : {1.25f, 1.0f}) {
        // Half size is enough to measure, as Covered answers in shares.
        const View view = framing.ViewOf(shot, shot.size / 2.0f);
        const Rect body = Covered(Draw(view, nullptr));
        // The tighter direction decides. A body 0.4 high in a room of 0.85 gives 0.47, or 0.59
        // with the slack, so a span of 5 becomes about 2.9.
        const float zoomOut = std::max(body.Width() / room.Width(), body.Height() / room.Height()) * slack;
        // The foot's place now, less where it belongs in the rescaled picture, turned from shares
        // into metres; `size / size.y` allows for the width.
        const Vec2 shift = (footOf(body) - footOf(room) * zoomOut) * shot.size / shot.size.y * framing.span;
        framing = {framing.aim + view.right * shift.x + view.up * shift.y, framing.span * zoomOut};
    }
    return framing;
}

/// Clears the lower half outside the largest circle, so that a bust sits in a round frame and its hair pops out of it.
void RoundOffBottom(Bitmap& picture) {
    const Vec2 middle = Vec2(picture.Size()) / 2.0f;
    for (int y = 0; y < picture.Size().y / 2; ++y) {
        for (int x = 0; x < picture.Size().x; ++x) {
            // Pixel centres are mapped to -1 to 1 both ways, so a picture that is not square gets
            // an ellipse.
            if (glm::length((Vec2(x, y) + 0.5f) / middle - 1.0f) > 1) picture.At(x, y) = {};
        }
    }
}

}  // namespace

Bitmap Photograph(const Shot& shot) {
    Object& body = Instantiate(shot.body);
    Pose(body, shot);
    const Framing framing = shot.span > 0 ? Framing{shot.aim, shot.span} : FitToMargins(shot);
    // Halving this at the end smooths the edges, the round cut included.
    Bitmap doubled = Draw(framing.ViewOf(shot, shot.size * 2.0f), shot.backdrop.get());
    body.DestroyNow();
    if (shot.roundBottom) RoundOffBottom(doubled);
    return doubled.Halved();
}
