/*
 * Paints a plain colour, a whole picture or a bordered sprite in nine cells, as Paint() decides.
 * Plain colour at full fill goes straight to the painter. Everything else becomes polygons that
 * PaintFilled() cuts to the fill amount, always measured against the whole picture and not the
 * single piece.
 */
#include "engine/ui/drawing/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/graphics/Atlas.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/drawing/Painter.h"
#include "engine/ui/drawing/Polygon.h"

namespace engine {
namespace {

/// Keeps the slice between two shares of a turn from the top, at most half a turn apart. `way` is 1 for clockwise.
void CutToSlice(Polygon& polygon, Vec2 centre, float from, float to, float way) {
    // Gives the direction in which the sweep crosses the ray at that share of a turn. Clockwise, 0
    // gives right and a quarter gives down, so a slice from 0 to 0.25 keeps what is right of the
    // centre and above it. Two such cuts can only bound a slice up to half a turn.
    const auto onwards = [way](float turns) {
        const float angle = turns * 2 * std::numbers::pi_v<float>;
        return Vec2(std::cos(angle) * way, -std::sin(angle));
    };
    polygon.Cut(centre, onwards(from));
    polygon.Cut(centre, -onwards(to));
}

}  // namespace

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>();
    type.Field("sprite", &Image::sprite);
    type.Field("aspect", &Image::aspect);
    type.Field("borderScale", &Image::borderScale).Min(0);
    type.Field("drawCenter", &Image::drawCenter);
    type.Field("fill", &Image::fill);
    type.Field("fillAmount", &Image::fillAmount).Min(0).Max(1);
}

Vec2 Image::PreferredSize(float widest) const {
    return sprite ? sprite->Size() : Graphic::PreferredSize(widest);
}

bool Image::IsOpaque() const {
    // Fit can leave bare strips beside the picture, so it never counts as whole.
    const bool isWhole = fillAmount >= 1 && drawCenter && aspect != Aspect::Fit;
    return isWhole && color.a >= 1 && !material && (!sprite || sprite->IsOpaque());
}

void Image::Paint(Painter& painter) {
    const Rect& area = painter.Area();
    // Written as a negation so that a fill amount that is not a number also paints nothing.
    if (area.IsEmpty() || color.a <= 0 || !(fillAmount > 0)) return;
    if (!sprite && fillAmount >= 1) return painter.Fill(area, color);
    if (sprite && aspect == Aspect::Stretch && sprite->Border() != Vec4(0)) return PaintSliced(painter, area);

    const Rect picture = PictureRect(area);
    const TextureRegion region =
        sprite ? sprite->Region(LevelToShow(painter, picture.Size() / sprite->Size())) : Atlas::Shared().White();
    Polygon piece(picture, region.uv);
    // A covering picture reaches past the area; the cut crops its texture coordinates along with
    // it. The fill is then measured over the part that is left, so half a fill is half of what
    // shows.
    piece.CutTo(area);
    PaintFilled(painter, piece, region.texture.get(), picture.Intersection(area));
}

int Image::LevelToShow(const Painter& painter, Vec2 stretch) const {
    // The product is real pixels per unit of the sprite: stretched to twice its size at 1.5 pixels
    // per unit, it needs 3.
    return sprite->LevelToShow(painter.PixelsPerUnitEachWay() * glm::abs(stretch), painter.IsUpright());
}

Rect Image::PictureRect(const Rect& area) const {
    if (!sprite || aspect == Aspect::Stretch) return area;
    const Vec2 ratio = area.Size() / sprite->Size();
    // A 50 by 50 sprite in a 200 by 100 area has ratios 4 and 2: Fit takes 2 and gives 100 by 100,
    // Cover takes 4 and gives 200 by 200. The space left over, negative for Cover, is shared out
    // by the pivot.
    const Vec2 size =
        sprite->Size() * (aspect == Aspect::Fit ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y));
    const Vec2 corner = area.min + (area.Size() - size) * Owner().pivot;
    return {corner, corner + size};
}

void Image::PaintSliced(Painter& painter, const Rect& picture) const {
    const Vec4 border = sprite->Border();
    const Vec2 low{border.x, border.y};
    const Vec2 high{border.z, border.w};

    // Corners that do not fit shrink alike both ways, so that round ones stay round.
    const Vec2 room = picture.Size() / (low + high);
    // With borders of 20 and 20 in a width of 30 the room is 0.75, so each corner becomes 15 wide
    // and the middle vanishes. An axis without borders divides to infinity and sets no limit.
    const float scale = std::min({borderScale, room.x, room.y});
    const Vec2 lines[]{picture.min, picture.min + low * scale, picture.max - high * scale, picture.max};

    // The corners need the finest pixels but for the middle's, and the middle's count only where it is drawn from the
    // picture. Which it is, the picture's pixels tell.
    int level = LevelToShow(painter, Vec2(scale));
    // The region is dropped here; the call stands before MiddleColor(), whose answer comes from
    // the picture's pixels.
    sprite->Region(level);
    const Rect middle{lines[1], lines[2]};
    // A partial fill rules this out, because Fill() paints the whole rectangle uncut.
    const std::optional<Color> plain = drawCenter && fillAmount >= 1 ? sprite->MiddleColor() : std::nullopt;
    const bool fillsMiddle = plain && painter.IsWorthFilling(middle);
    if (fillsMiddle) painter.Fill(middle, *plain * color);
    const Vec2 inner = sprite->Size() - low - high;
    if (drawCenter && !fillsMiddle && inner.x > 0 && inner.y > 0) {
        // All nine cells share one region, so the lower level of the two is taken to serve both.
        // The check on `inner` keeps a sprite that is all border from dividing by zero.
        level = std::min(level, LevelToShow(painter, middle.Size() / inner));
    }

    const TextureRegion& region = sprite->Region(level);
    // These are shares of the sprite itself, untouched by `scale`: a border of 20 in 100 lies at
    // 0.2 however large its corner is drawn.
    const Vec2 uvs[]{region.uv.min, region.At(low / sprite->Size()), region.At(1.0f - high / sprite->Size()),
                     region.uv.max};

    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect cell{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
            if (cell.IsEmpty() || (x == 1 && y == 1 && (!drawCenter || fillsMiddle))) continue;
            const Rect uv{{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}};
            PaintFilled(painter, Polygon(cell, uv), region.texture.get(), picture);
        }
    }
}

void Image::PaintFilled(Painter& painter, Polygon piece, Texture* texture, const Rect& whole) const {
    if (fillAmount >= 1) return painter.Draw(piece, texture, color);

    const Vec2 filled = whole.Size() * fillAmount;
    switch (fill) {
        // At a quarter of a picture from 0 to 200, Rightwards keeps up to 50 and Leftwards keeps
        // from 150. Cells wholly outside come out empty, and the painter drops them.
        case Fill::Rightwards: piece.Cut(whole.min + filled, {-1, 0}); break;
        case Fill::Leftwards: piece.Cut(whole.max - filled, {1, 0}); break;
        case Fill::Upwards: piece.Cut(whole.min + filled, {0, -1}); break;
        case Fill::Downwards: piece.Cut(whole.max - filled, {0, 1}); break;
        case Fill::Clockwise:
        case Fill::Anticlockwise: {
            const float way = fill == Fill::Clockwise ? 1 : -1;
            if (fillAmount > 0.5f) {
                // More than half a turn is not convex, so it is drawn as two slices. At 0.75 this
                // copy, taken before `piece` is cut, covers 0.5 to 0.75 and `piece` covers the
                // first half.
                Polygon secondHalf = piece;
                CutToSlice(secondHalf, whole.Center(), 0.5f, fillAmount, way);
                painter.Draw(secondHalf, texture, color);
            }
            CutToSlice(piece, whole.Center(), 0, std::min(fillAmount, 0.5f), way);
        }
    }
    painter.Draw(piece, texture, color);
}

}  // namespace engine
