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

TextureRegion Atlas::Add(const Bitmap& picture, int level) {
    const Pixels size = picture.Size();
    if (!Takes(size)) throw std::invalid_argument("the picture is too large for the atlas");
    if (level < 0 || level >= kLevels) throw std::invalid_argument("the atlas has no such level");

    // The cell and its halvings, as the page itself would halve them: the cell starts on a whole pixel of the page's
    // smallest level, so the result does too.
    Bitmap cell = picture.Extended(Pixels(kMargin), (size + 2 * kMargin + kGrid - 1) / kGrid * kGrid);
    for (int i = 0; i < level; ++i) cell = cell.Halved();
    const Pixels reserved = (cell.Size() + kGrid - 1) / kGrid * kGrid;

    DropLostPages();
    for (size_t i = 0;; ++i) {
        Page& page = i < _pages.size() ? _pages[i] : AddPage();
        const std::optional<Pixels> origin = page.packer.Reserve(reserved);
        if (!origin) continue;
        page.texture->Write(*origin, cell.Extended(Pixels(0), reserved));
        const float scale = 1.0f / static_cast<float>(1 << level);
        const Vec2 corner = Vec2(*origin) + Vec2(kMargin) * scale;
        return {page.texture, {corner / Vec2(kPageSize), (corner + Vec2(size) * scale) / Vec2(kPageSize)}};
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
