#include "engine/graphics/Texture.h"

#include "engine/graphics/Gl.h"

namespace engine {

Texture::Texture(Pixels size, Format format, int levels) : _size(size), _format(format), _levels(levels) {}

Texture::~Texture() {
    if (_name) glDeleteTextures(1, &_name);
}

void Texture::Write(Pixels origin, Pixels size, const void* rows, int level) {
    const auto* bytes = static_cast<const std::uint8_t*>(rows);
    const size_t count = static_cast<size_t>(size.x) * size.y * static_cast<size_t>(_format);
    _uploads.push_back({origin, size, level, {bytes, bytes + count}});
}

void Texture::Write(Pixels origin, const Bitmap& picture) {
    Write(origin, picture.Size(), picture.Data());
    Bitmap half;
    for (int level = 1; level < _levels; ++level) {
        half = (level == 1 ? picture : half).Halved();
        Write(origin >> level, half.Size(), half.Data(), level);
    }
}

void Texture::Bind(int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!_name) Create();
    glBindTexture(GL_TEXTURE_2D, _name);
    if (_uploads.empty()) return;

    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (const Upload& upload : _uploads) {
        glTexSubImage2D(GL_TEXTURE_2D, upload.level, upload.origin.x, upload.origin.y, upload.size.x, upload.size.y,
                        _format == Format::Rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, upload.bytes.data());
    }
    _uploads.clear();
}

void Texture::Create() {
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
