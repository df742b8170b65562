#include "engine/graphics/Sprite.h"

#include "engine/base/Log.h"
#include "engine/data/Assets.h"
#include "engine/data/XmlFile.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::FromFile(const AssetFile& file) {
    auto sprite = std::make_shared<Sprite>();
    sprite->_file = file.file;
    const Bitmap::Header header = Bitmap::ReadHeader(file.file);
    sprite->_size = header.size;
    sprite->_isOpaque = header.isOpaque;
    if (const auto source = Assets::Locate(file.path + ".svg")) sprite->ReadSourceSettings(*source);
    return sprite;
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

const TextureRegion& Sprite::Region() const {
    if (_region.texture) return _region;

    Bitmap picture({1, 1});
    Log::Guard([&] { picture = Bitmap::Read(_file); });
    if (_border != Vec4(0)) {
        // One pixel of the border counts too, since sampling reaches into it.
        const Vec2 scale = Vec2(picture.Size()) / _size;
        _middleColor = picture.SoleColor(Pixels(Vec2(_border.x, _border.y) * scale) - 1,
                                         picture.Size() - Pixels(Vec2(_border.z, _border.w) * scale) + 1);
    }
    if (_sharp) {
        _region.texture = std::make_shared<Texture>(picture.Size());
        _region.texture->Write({0, 0}, std::move(picture));
    } else {
        _region = Atlas::Shared().Add(std::move(picture));
    }
    return _region;
}

std::optional<Color> Sprite::MiddleColor() const {
    Region();
    return _middleColor ? std::optional(_middleColor->ToColor()) : std::nullopt;
}

}  // namespace engine
