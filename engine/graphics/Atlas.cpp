#include "engine/graphics/Atlas.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Immortal.h"

namespace engine {
namespace {

// Cells start and end on whole pixels of the smallest level, with half such a pixel of margin all round, so no level
// ever mixes neighbours.
constexpr int kGrid = 1 << (Atlas::kLevels - 1);
constexpr int kMargin = kGrid / 2;
constexpr Pixels kWhiteCell{16};

/// A picture's size with its margin, up to whole pixels of the smallest level.
Pixels CellSize(Pixels picture) {
    return (picture + 2 * kMargin + kGrid - 1) / kGrid * kGrid;
}

}  // namespace

Atlas& Atlas::Shared() {
    return Immortal<Atlas>();
}

bool Atlas::Takes(Pixels size, int level) {
    return level >= 0 && level < kLevels && std::max(size.x, size.y) >> level <= kLargestPicture;
}

Bitmap Atlas::Cell(const Bitmap& picture, int level) {
    // The cell starts on a whole pixel of the page's smallest level, so its halvings do too.
    Bitmap cell = picture.Extended(Pixels(kMargin), CellSize(picture.Size()));
    for (int i = 0; i < level; ++i) cell = cell.Halved();
    return cell.Extended(Pixels(0), CellSize(cell.Size() - 2 * kMargin));
}

TextureRegion Atlas::Add(const Bitmap& picture, int level) {
    std::promise<Bitmap> cell;
    const Pixels size = picture.Size();
    if (Takes(size, level)) cell.set_value(Cell(picture, level));
    return Add(size, level, cell.get_future());
}

TextureRegion Atlas::Add(Pixels size, int level, std::future<Bitmap> cell) {
    if (!Takes(size, level)) throw std::invalid_argument("the picture is too large for the atlas");
    const Pixels reserved = CellSize((CellSize(size) >> level) - 2 * kMargin);

    DropLostPages();
    for (size_t i = 0;; ++i) {
        Page& page = i < _pages.size() ? _pages[i] : AddPage();
        const std::optional<Pixels> origin = page.packer.Reserve(reserved);
        if (!origin) continue;
        if (cell.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            page.texture->Write(*origin, cell.get());
        } else {
            page.texture->Write(*origin, std::move(cell));
        }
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
