#include "engine/graphics/Atlas.h"

#include <stdexcept>

#include "engine/base/Immortal.h"

namespace engine {
namespace {

// Cells start and end on whole pixels of the smallest level, with half such a pixel of margin all round, so no level
// ever mixes neighbours.
constexpr int kGrid = 1 << (Atlas::kLevels - 1);
constexpr int kMargin = kGrid / 2;
constexpr Pixels kWhiteCell{16};

}  // namespace

Atlas& Atlas::Shared() {
    return Immortal<Atlas>();
}

TextureRegion Atlas::Add(const Bitmap& picture) {
    const Pixels size = picture.Size();
    if (!Takes(size)) throw std::invalid_argument("the picture is too large for the atlas");

    const Pixels cell = (size + 2 * kMargin + kGrid - 1) / kGrid * kGrid;
    DropLostPages();
    for (size_t i = 0;; ++i) {
        Page& page = i < _pages.size() ? _pages[i] : AddPage();
        const std::optional<Pixels> origin = page.packer.Reserve(cell);
        if (!origin) continue;
        page.texture->Write(*origin, picture.Extended(Pixels(kMargin), cell));
        const Vec2 corner(*origin + kMargin);
        return {page.texture, {corner / Vec2(kPageSize), (corner + Vec2(size)) / Vec2(kPageSize)}};
    }
}

TextureRegion Atlas::White() {
    DropLostPages();
    return {(_pages.empty() ? AddPage() : _pages.front()).texture, {kWhiteUv, kWhiteUv}};
}

void Atlas::DropLostPages() {
    std::erase_if(_pages, [](const Page& page) { return page.texture->IsLost(); });
}

Atlas::Page& Atlas::AddPage() {
    Page& page =
        _pages.emplace_back(Page{std::make_shared<Texture>(Pixels(kPageSize), Texture::Format::Rgba, kLevels)});
    page.texture->Write(*page.packer.Reserve(kWhiteCell), Bitmap(kWhiteCell, Rgba::From(Color::White())));
    return page;
}

}  // namespace engine
