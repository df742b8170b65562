#include "engine/graphics/Atlas.h"

#include <algorithm>
#include <bit>

#include "engine/base/Immortal.h"

namespace engine {
namespace {

constexpr int kLevels = 4;
// Cells start and end on whole pixels of the smallest level, with half such a pixel of margin all round, so no level
// ever mixes neighbours.
constexpr int kGrid = 1 << (kLevels - 1);
constexpr int kMargin = kGrid / 2;
constexpr Pixels kWhiteCell{16};

TextureRegion OwnTexture(Bitmap picture) {
    const unsigned longest = std::max(picture.Size().x, picture.Size().y);
    const int levels = std::min<int>(kLevels, std::bit_width(longest));
    auto texture = std::make_shared<Texture>(picture.Size(), Texture::Format::Rgba, levels);
    texture->Write({0, 0}, std::move(picture));
    return {texture};
}

}  // namespace

Atlas& Atlas::Shared() {
    return Immortal<Atlas>();
}

TextureRegion Atlas::Add(Bitmap picture) {
    const Pixels size = picture.Size();
    if (std::max(size.x, size.y) > kLargestPicture) return OwnTexture(std::move(picture));

    const Pixels cell = (size + 2 * kMargin + kGrid - 1) / kGrid * kGrid;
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
    return {(_pages.empty() ? AddPage() : _pages.front()).texture, {kWhiteUv, kWhiteUv}};
}

bool Atlas::IsPage(const Texture* texture) const {
    return std::any_of(_pages.begin(), _pages.end(), [&](const Page& page) { return page.texture.get() == texture; });
}

Atlas::Page& Atlas::AddPage() {
    Page& page =
        _pages.emplace_back(Page{std::make_shared<Texture>(Pixels(kPageSize), Texture::Format::Rgba, kLevels)});
    page.texture->Write(*page.packer.Reserve(kWhiteCell), Bitmap(kWhiteCell, Rgba::From(Color::White())));
    return page;
}

}  // namespace engine
