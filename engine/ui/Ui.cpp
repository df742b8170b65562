/*
 * Takes the UI through a frame: input, layout, painting and drawing. RegisterTypes makes the
 * components known and hands Paint and Draw to the renderer. Paint records the graphics in a draw
 * list kept in the shared Resources, and Draw uploads that list and draws it batch by batch, so
 * Draw shows whatever Paint recorded last. Overlay fills are cleared in BeginFrame and painted
 * over all graphics.
 */
#include "engine/ui/Ui.h"

#include <algorithm>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture.h"
#include "engine/platform/Screen.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Clip.h"
#include "engine/ui/canvas/UiTree.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "engine/ui/drawing/DrawList.h"
#include "engine/ui/drawing/Image.h"
#include "engine/ui/drawing/Overlay.h"
#include "engine/ui/drawing/Painter.h"
#include "engine/ui/events/BoxCollider2D.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/layout/ContentFitter.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LineLayout.h"
#include "engine/ui/layout/ScaleToFit.h"

namespace engine {
namespace {

struct Resources {
    DrawList list;
    // Kept between frames, since clearing a vector leaves its memory for the next Draw.
    std::vector<TriangleBuffer::Index> indices;
    TriangleBuffer triangles = SpriteVertex::MakeBuffer();
    Material greyed;

    Resources() { greyed.greyscale = true; }
};

Mat4 ScreenToClipSpace() {
    Mat4 matrix(1);
    // Stretches pixels to a span of 2, which the last column moves to begin at -1: on a screen 800
    // wide, x = 600 becomes 1.5 - 1 = 0.5.
    matrix[0].x = 2 / Screen::Width();
    matrix[1].y = 2 / Screen::Height();
    matrix[3] = {-1, -1, 0, 1};
    return matrix;
}

bool HidesScreen(const PlacedGraphic& placed) {
    // Less than half a pixel on any screen, so that rounding cannot decide.
    constexpr float kSlack = 0.05f;
    const Placement& placement = placed.placement;
    // Two opposite corners prove that the screen is covered only if the sides are level, so a
    // turned graphic never counts.
    const bool isUpright = placement.toScreen.x.y == 0 && placement.toScreen.y.x == 0;
    const Rect area = placement.VisibleRect();
    return placement.tint.a >= 1 && isUpright && area.Contains(Vec2(kSlack)) &&
           area.Contains(Screen::Size() - kSlack) && placed.graphic->IsOpaque();
}

}  // namespace

void Ui::RegisterTypes() {
    RegisterType<BoxCollider2D>();
    RegisterType<Button>();
    RegisterType<Canvas>();
    RegisterType<CanvasGroup>();
    RegisterType<Clip>();
    RegisterType<ColumnLayout>();
    RegisterType<ContentFitter>();
    RegisterType<EventTrigger>();
    RegisterType<GraphicRaycaster>();
    RegisterType<GridLayout>();
    RegisterType<Image>();
    RegisterType<RowLayout>();
    RegisterType<ScaleToFit>();
    RegisterType<ScrollRect>();
    RegisterType<Toggle>();
    RegisterType<ToggleGroup>();
    Renderer::SetOverlay({Paint, Draw});
}

void Ui::BeginFrame() {
    // Goes before the input, so that a fill added by an input handler lasts until Paint.
    Overlay::_fills.clear();
    EventSystem::HandleInput();
}

void Ui::Settle() {
    Canvas::ForceUpdate();
    ScrollRect::AdvanceAll();
    Log::Guard([] { Overlay::Pass.Raise(); });
}

// Returns whether a graphic hides the whole screen. Overlay fills do not count towards that,
// however opaque.
bool Ui::Paint() {
    std::vector<PlacedGraphic> graphics = UiTree::GraphicsToDraw();
    // Searches from the end, because later graphics are painted over earlier ones. The topmost
    // that hides the screen makes all those before it needless.
    const auto backdrop = std::find_if(graphics.rbegin(), graphics.rend(), HidesScreen);
    const bool hasBackdrop = backdrop != graphics.rend();
    // The base of a reverse iterator lies one past its element, hence the step back: with the
    // backdrop at index 3 the base is at 4, and 0 to 2 are erased while the backdrop stays.
    if (hasBackdrop) graphics.erase(graphics.begin(), std::prev(backdrop.base()));

    DrawList& list = Immortal<Resources>().list;
    list.Clear();
    for (const PlacedGraphic& placed : graphics) {
        Graphic& graphic = *placed.graphic;
        const Material* material = placed.placement.isGreyed ? &Immortal<Resources>().greyed : graphic.material.get();
        Painter painter(list, placed.placement, material);
        // Each graphic has a guard of its own, so a failure is handled for that graphic and not
        // for the whole list.
        Log::Guard([&] { graphic.Paint(painter); });
    }

    // A placement as large as the screen, so that the fills reach every corner.
    const Placement screen{.rect = Screen::Bounds(), .clip = Screen::Bounds()};
    for (const Color color : Overlay::Fills()) Painter(list, screen, nullptr).Fill(screen.rect, color);
    return hasBackdrop;
}

void Ui::Draw() {
    // The names are bound by position and must follow the order of the members in Resources.
    auto& [list, indices, triangles, greyed] = Immortal<Resources>();
    if (list.Batches().empty()) return;

    indices.clear();
    // Joins the indices of all batches, so that one upload serves every draw call.
    for (const auto& batch : list.Batches()) indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
    triangles.Fill(list.Vertices().data(), list.Vertices().size(), indices);

    // Where the current batch starts in the joined indices: batches of 6 and 12 are drawn from 0
    // and from 6. Both loops must therefore go through the batches in the same order.
    size_t first = 0;
    for (const auto& batch : list.Batches()) {
        if (batch.texture) {
            batch.texture->Bind();
            SpriteShader::Use(batch.material, ScreenToClipSpace());
        } else {
            SpriteShader::UseUntextured(ScreenToClipSpace());
        }
        triangles.Draw(first, batch.indices.size());
        first += batch.indices.size();
    }
}

}  // namespace engine
