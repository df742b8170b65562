#include "engine/graphics/Texture.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/base/Immortal.h"
#include "engine/graphics/Gl.h"
#include "engine/graphics/Gpu.h"

namespace engine {
namespace {

/// Those with pictures still on their way to the device.
std::vector<Texture*>& Waiting() {
    return Immortal<std::vector<Texture*>>();
}

}  // namespace

// Binding a texture sends what was written to it, and whatever draws next binds its own texture first; the one bound
// on unit 0 is put back all the same.
void Texture::BindLeavingUnitZeroAsItWas(const std::vector<Texture*>& textures) {
    glActiveTexture(GL_TEXTURE0);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    for (Texture* texture : textures) texture->BindAndSend();
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
}

Texture::Texture(Pixels size, Format format, int levels) : _size(size), _format(format), _levels(levels) {}

Texture::~Texture() {
    if (!_waitingPictures.empty()) std::erase(Waiting(), this);
    if (_name && Gpu::IsLive(_generation)) glDeleteTextures(1, &_name);
}

std::size_t Texture::Bytes() const {
    size_t pixels = 0;
    for (int level = 0; level < _levels; ++level) pixels += static_cast<size_t>(_size.x >> level) * (_size.y >> level);
    return pixels * static_cast<size_t>(_format);
}

void Texture::Write(Pixels origin, Pixels size, const void* rows) {
    const auto* bytes = static_cast<const std::uint8_t*>(rows);
    const size_t count = static_cast<size_t>(size.x) * size.y * static_cast<size_t>(_format);
    _waitingRows.push_back({origin, size, {bytes, bytes + count}});
}

void Texture::Write(Pixels origin, Bitmap picture) {
    std::promise<Bitmap> ready;
    ready.set_value(std::move(picture));
    Write(origin, ready.get_future());
    // With a device at hand it goes up at once: a screen that opens puts many pictures on one atlas page, and holding
    // them all until the page is bound would take as much again as the page itself.
    if (Gpu::IsLive(Gpu::Generation())) BindLeavingUnitZeroAsItWas({this});
}

void Texture::Write(Pixels origin, std::future<Bitmap> picture) {
    if (_waitingPictures.empty()) Waiting().push_back(this);
    _waitingPictures.push_back({origin, std::move(picture)});
}

void Texture::Bind(int unit) {
    if (!Waiting().empty()) AwaitPictures();
    BindAndSend(unit);
}

void Texture::AwaitPictures() {
    for (;;) {
        UploadReady();
        const auto pending = std::ranges::find_if(_waitingPictures, [](const Picture& p) { return !IsMade(p); });
        if (pending == _waitingPictures.end()) return;
        pending->bitmap.wait_for(std::chrono::milliseconds(1));
    }
}

void Texture::BindAndSend(int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!_name || _generation != Gpu::Generation()) Create();
    glBindTexture(GL_TEXTURE_2D, _name);

    for (const Rows& rows : std::exchange(_waitingRows, {})) Upload(0, rows.origin, rows.size, rows.bytes.data());
    if (_waitingPictures.empty()) return;
    for (auto& [origin, picture] : std::exchange(_waitingPictures, {})) UploadLevels(origin, picture.get());
    std::erase(Waiting(), this);
}

void Texture::UploadReady() {
    if (Waiting().empty() || !Gpu::IsLive(Gpu::Generation())) return;
    std::vector<Texture*> ready;
    std::ranges::copy_if(Waiting(), std::back_inserter(ready),
                         [](const Texture* texture) { return std::ranges::all_of(texture->_waitingPictures, IsMade); });
    BindLeavingUnitZeroAsItWas(ready);
}

bool Texture::IsMade(const Picture& picture) {
    return picture.bitmap.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool Texture::IsLost() const {
    return _name && _generation != Gpu::Generation();
}

void Texture::UploadLevels(Pixels origin, Bitmap picture) const {
    for (int level = 0; level < _levels; ++level) {
        if (level > 0) picture = picture.Halved();
        Upload(level, origin >> level, picture.Size(), picture.Data());
    }
}

void Texture::Upload(int level, Pixels origin, Pixels size, const void* rows) const {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, level, origin.x, origin.y, size.x, size.y,
                    _format == Format::Rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, rows);
}

void Texture::Create() {
    _generation = Gpu::Generation();
    glGenTextures(1, &_name);
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexStorage2D(GL_TEXTURE_2D, _levels, _format == Format::Rgba ? GL_RGBA8 : GL_R8, _size.x, _size.y);
    // Blending two levels would double the cost of every pixel in software.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (_format != Format::Coverage) return;
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

}  // namespace engine
