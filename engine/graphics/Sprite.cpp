#include "engine/graphics/Sprite.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <future>
#include <mutex>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/data/Assets.h"
#include "engine/data/XmlFile.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

std::int64_t trims = 0;

struct Placed {
    std::vector<const Sprite*> withOwnTexture;
    std::vector<const Sprite*> onAtlas;
    /// Textures that a finer picture took the place of. What the frame has drawn so far may still draw from them.
    std::vector<std::shared_ptr<Texture>> replaced;
};

std::vector<const Sprite*>& WithOwnTexture() {
    return Immortal<Placed>().withOwnTexture;
}

std::vector<const Sprite*>& OnAtlas() {
    return Immortal<Placed>().onAtlas;
}

/// A picture read again, when its texture was lost, is still listed once.
void Enlist(std::vector<const Sprite*>& sprites, const Sprite* sprite) {
    if (std::ranges::find(sprites, sprite) == sprites.end()) sprites.push_back(sprite);
}

Bitmap ReadOrClear(const std::string& file, Pixels size) {
    Bitmap picture;
    Log::Guard([&] { picture = Bitmap::Read(file); });
    if (picture.Size() != size) picture = Bitmap(size);
    return picture;
}

Bitmap Halved(Bitmap picture, int times) {
    for (int i = 0; i < times; ++i) picture = picture.Halved();
    return picture;
}

Pixels Halved(Pixels size, int times) {
    for (int i = 0; i < times; ++i) size = glm::max(size / 2, 1);
    return size;
}

/// Large pictures are decoded beside the main thread, a few at a time and in the order asked for. A screen that opens
/// asks for many at once, and decoding them all side by side would hold them all at once, each until it is bound.
class Decoder {
public:
    /// `finish` makes of the picture what goes to the device.
    std::future<Bitmap> Read(const std::string& file, Pixels size, std::function<Bitmap(Bitmap)> finish) {
        std::packaged_task<Bitmap()> job([file, size, finish] { return finish(ReadOrClear(file, size)); });
        std::future<Bitmap> picture = job.get_future();
        const std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
        std::erase_if(_runners, [](const std::future<void>& runner) {
            return runner.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        if (_running < kRunners) {
            ++_running;
            _runners.push_back(std::async(std::launch::async, [this] { Serve(); }));
        }
        return picture;
    }

private:
    static constexpr int kRunners = 4;

    void Serve() {
        std::unique_lock lock(_mutex);
        while (!_jobs.empty()) {
            std::packaged_task<Bitmap()> job = std::move(_jobs.front());
            _jobs.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
        --_running;
    }

    std::mutex _mutex;
    std::deque<std::packaged_task<Bitmap()>> _jobs;
    std::vector<std::future<void>> _runners;
    int _running = 0;
};

}  // namespace

std::shared_ptr<Sprite> Sprite::FromFile(const AssetFile& file) {
    auto sprite = std::make_shared<Sprite>();
    sprite->_file = file.file;
    const Bitmap::Header header = Bitmap::ReadHeader(file.file);
    sprite->_pixels = header.size;
    sprite->_size = header.size;
    sprite->_isOpaque = header.isOpaque;
    if (const auto source = Assets::Locate(file.path + ".svg")) sprite->ReadSourceSettings(*source);
    return sprite;
}

Sprite::~Sprite() {
    std::erase(WithOwnTexture(), this);
    std::erase(OnAtlas(), this);
}

void Sprite::TrimTextures(std::size_t bytes) {
    auto& sprites = WithOwnTexture();
    std::ranges::sort(sprites, std::greater(), &Sprite::_lastUse);
    std::size_t taken = 0;
    for (const Sprite* sprite : sprites) taken += sprite->_region.texture->Bytes();
    for (; taken > bytes && sprites.back()->_lastUse < trims; sprites.pop_back()) {
        taken -= std::exchange(sprites.back()->_region, {}).texture->Bytes();
    }
    ++trims;
    Immortal<Placed>().replaced.clear();
}

void Sprite::StartAtlasOver() {
    for (const Sprite* sprite : std::exchange(OnAtlas(), {})) sprite->_region = {};
    Atlas::Shared() = Atlas();
}

void Sprite::ReadSourceSettings(const std::string& svgFile) {
    const XmlFile svg(svgFile);
    const auto read = [&](const char* name, auto& value) {
        const pugi::xml_attribute attribute = svg.Root().attribute(name);
        if (attribute) svg.RootSource().Located(name, [&] { ReadValue(Source(attribute.value()), value); });
    };
    float pixelsPerUnit = 1;
    read("data-scale", pixelsPerUnit);
    read("data-border", _border);
    read("data-sharp", _sharp);
    if (pixelsPerUnit <= 0) svg.Fail(svg.Root(), "data-scale must be above 0");
    _size /= pixelsPerUnit;
}

const TextureRegion& Sprite::Region(int level) const {
    level = std::clamp(level, 0, kCoarsestLevel);
    if (!_region.texture || _region.texture->IsLost() || level < _level) ReadPixels(level);
    _lastUse = trims;
    return _region;
}

int Sprite::LevelToShow(Vec2 screenPixels, bool isUpright) const {
    if (_sharp) return 0;
    // The sampler takes the level nearest to log2 of the picture's pixels to a real pixel, the way the picture is
    // squeezed most. On a turned quad it may judge up to half a level finer; a margin allows for its rounding. Drawn
    // smaller than the whole picture's smallest level, a coarser picture is filtered the more, not the less.
    const auto levelAt = [isUpright](Vec2 shown) {
        const float lod = -std::log2(std::min(shown.x, shown.y)) - (isUpright ? 0.0f : 0.5f) - 0.05f;
        if (lod < 0.5f) return 0;
        // Also what is squeezed to nothing.
        if (!(lod < kCoarsestLevel)) return kCoarsestLevel;
        return static_cast<int>(lod + 0.5f);
    };
    const Vec2 unitsPerPixel = _size / Vec2(_pixels);
    return std::min(levelAt(screenPixels * unitsPerPixel), levelAt(Vec2(Screen::PixelsPerUnit()) * unitsPerPixel));
}

void Sprite::ReadPixels(int level) const {
    if (_region.texture) Immortal<Placed>().replaced.push_back(std::move(_region.texture));
    _level = level;
    const auto readNow = [this] {
        Bitmap picture = ReadOrClear(_file, _pixels);
        if (_border != Vec4(0)) NoteMiddleColor(picture);
        return picture;
    };
    // A large picture drawn small shares a page too. Only small ones are read at once.
    if (!_sharp && Atlas::Takes(_pixels, level)) {
        std::erase(WithOwnTexture(), this);
        Enlist(OnAtlas(), this);
        if (_border != Vec4(0) || Atlas::Takes(_pixels)) {
            _region = Atlas::Shared().Add(readNow(), level);
        } else {
            const auto cell = [level](const Bitmap& picture) { return Atlas::Cell(picture, level); };
            _region = Atlas::Shared().Add(_pixels, level, Immortal<Decoder>().Read(_file, _pixels, cell));
        }
        return;
    }

    _region = {std::make_shared<Texture>(Halved(_pixels, level), Texture::Format::Rgba, _sharp ? 1 : Atlas::kLevels)};
    std::erase(OnAtlas(), this);
    Enlist(WithOwnTexture(), this);
    if (_border != Vec4(0)) return _region.texture->Write({0, 0}, Halved(readNow(), level));
    const auto halved = [level](Bitmap picture) { return Halved(std::move(picture), level); };
    _region.texture->Write({0, 0}, Immortal<Decoder>().Read(_file, _pixels, halved));
}

void Sprite::NoteMiddleColor(const Bitmap& picture) const {
    // One pixel of the border counts too, since sampling reaches into it.
    const Vec2 scale = Vec2(_pixels) / _size;
    _middleColor = picture.SoleColor(Pixels(Vec2(_border.x, _border.y) * scale) - 1,
                                     _pixels - Pixels(Vec2(_border.z, _border.w) * scale) + 1);
}

std::optional<Color> Sprite::MiddleColor() const {
    Region(_region.texture ? _level : kCoarsestLevel);
    return _middleColor ? std::optional(_middleColor->ToColor()) : std::nullopt;
}

}  // namespace engine
