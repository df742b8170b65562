/*
 * Collects the enabled drawables of the wanted layers into two shared batches and draws these in a
 * fixed order. The batches are emptied at the start of each call, so every camera gathers its own
 * view.
 */
#include "engine/world/drawing/Drawable.h"

#include "engine/base/Immortal.h"
#include "engine/base/Roster.h"
#include "engine/graphics/Gpu.h"
#include "engine/scene/LayerMask.h"
#include "engine/world/drawing/PictureBatch.h"
#include "engine/world/drawing/SolidBatch.h"
#include "engine/world/drawing/View.h"

namespace engine {

void Drawable::DrawAll(const View& view, LayerMask layers) {
    auto& solids = Immortal<SolidBatch>();
    auto& pictures = Immortal<PictureBatch>();
    solids.Clear();
    pictures.Clear();
    Immortal<Roster<Drawable>>().ForEach([&](const Drawable& drawable) {
        if (layers.Contains(drawable.Owner().layer)) drawable.AddTo(solids, pictures, view);
    });
    pictures.Sort();

    const Mat4 toClipSpace = view.projection * view.toView;
    pictures.Draw(PictureBatch::Stage::Behind, toClipSpace);
    Gpu::Flush();
    // Comes before the stages below: it fills the buffer that `DrawInk` reads and writes the
    // depths that the later pictures are tested against.
    solids.DrawSurfaces();
    pictures.Draw(PictureBatch::Stage::UnderInk, toClipSpace);
    solids.DrawInk();
    pictures.Draw(PictureBatch::Stage::OverInk, toClipSpace);
    Gpu::Flush();
}

void Drawable::OnEnable() {
    Immortal<Roster<Drawable>>().Add(*this);
}

void Drawable::OnDisable() {
    Immortal<Roster<Drawable>>().Remove(*this);
}

}  // namespace engine
