#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/SkylinePacker.h"
#include "engine/graphics/Texture.h"

namespace engine {

/// Where a picture lies on the graphics device. `uv.min` is its bottom-left corner.
struct TextureRegion {
    std::shared_ptr<Texture> texture;
    Rect uv{Vec2(0), Vec2(1)};

    /// The texture coordinates of a point of the picture, (0, 0) to (1, 1).
    Vec2 At(Vec2 point) const { return uv.min + uv.Size() * point; }
};

/// Packs small pictures into shared pages, so that what shows them can be drawn together. A page lost with its context
/// is dropped, and the pictures on it are read again.
class Atlas {
public:
    static constexpr int kPageSize = 1024;
    static constexpr int kLargestPicture = 384;
    /// Of each page: itself and its halvings.
    static constexpr int kLevels = 4;
    /// Every page is plain white here, so untextured triangles can join the batch of any page.
    static constexpr Vec2 kWhiteUv{8.0f / kPageSize};

    static Atlas& Shared();

    /// Whether a picture of that size goes on a page, with that many halvings of it.
    static bool Takes(Pixels size, int level = 0);
    /// What goes on a page for a picture with `level` halvings: its cell, halved as the page's own levels would halve
    /// the whole picture, so that where it is drawn that small it looks the same.
    static Bitmap Cell(const Bitmap& picture, int level);

    /// Its place is never given back. Throws for a size that the atlas does not take.
    TextureRegion Add(const Bitmap& picture, int level = 0);
    /// The same for a picture of that size that is still being made, as its `Cell`. The page waits for it when bound.
    TextureRegion Add(Pixels size, int level, std::future<Bitmap> cell);
    /// A region that is white all over.
    TextureRegion White();

private:
    struct Page {
        std::shared_ptr<Texture> texture;
        SkylinePacker packer{kPageSize};
    };

    Page& AddPage();
    void DropLostPages();

    std::vector<Page> _pages;
};

}  // namespace engine
