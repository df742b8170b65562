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

    static bool Takes(Pixels size) { return size.x <= kLargestPicture && size.y <= kLargestPicture; }
    /// Its place is never given back. Throws for a size that the atlas does not take. With `level` above 0 only that
    /// many halvings of the picture go on the page, just as the page's own halvings of the whole picture would hold
    /// them, so that where it is drawn that small it looks the same.
    TextureRegion Add(const Bitmap& picture, int level = 0);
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
