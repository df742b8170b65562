#pragma once

#include <cstdint>
#include <future>
#include <vector>

#include "engine/graphics/Bitmap.h"

namespace engine {

/// Pixels on the graphics device, sampled bilinearly and clamped at the edges. It needs no device until it is bound.
/// Row 0 is at v = 0. What was never written is undefined, and so is what was written under an earlier context.
class Texture {
public:
    /// The value is the number of bytes a pixel. Coverage samples as white of that opacity.
    enum class Format { Coverage = 1, Rgba = 4 };

    /// `levels` above 1 adds that many halvings, for pictures drawn smaller than they are.
    explicit Texture(Pixels size, Format format = Format::Rgba, int levels = 1);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    Pixels Size() const { return _size; }
    /// What all its levels take on the device.
    std::size_t Bytes() const;

    /// Copies tightly packed rows, which reach the device at the next `Bind`.
    void Write(Pixels origin, Pixels size, const void* rows);
    /// The same for a picture, whose halvings fill the other levels. While a context lives, it reaches the device at
    /// once.
    void Write(Pixels origin, Bitmap picture);
    /// The same for a picture that is still being made. `Bind` waits for it.
    void Write(Pixels origin, std::future<Bitmap> picture);

    void Bind(int unit = 0);
    /// Sends to the device every picture that has been made meanwhile, so that none waits twice, as a picture and as
    /// a texture, for its first drawing: a picture asked for may stay unseen for a while. Only while drawing.
    static void UploadReady();
    /// Whether pictures written to it are still on their way to the device.
    bool IsWaiting() const { return !_waitingPictures.empty(); }
    /// Whether it reached a device under a context that is gone, with all that was written before.
    bool IsLost() const;

private:
    friend class RenderTarget;

    struct Rows {
        Pixels origin, size;
        std::vector<std::uint8_t> bytes;
    };
    struct Picture {
        Pixels origin;
        std::future<Bitmap> bitmap;
    };

    static bool IsMade(const Picture& picture);
    static void BindLeavingUnitZeroAsItWas(const std::vector<Texture*>& textures);
    /// While it waits for its own pictures, those made meanwhile go to the device, so that they do not pile up in
    /// memory behind the one it waits for.
    void AwaitPictures();
    void BindAndSend(int unit = 0);
    void Create();
    /// Into the bound texture.
    void UploadLevels(Pixels origin, Bitmap picture) const;
    void Upload(int level, Pixels origin, Pixels size, const void* rows) const;

    Pixels _size;
    Format _format;
    int _levels;
    int _generation = 0;
    unsigned _name = 0;
    std::vector<Rows> _waitingRows;
    std::vector<Picture> _waitingPictures;
};

}  // namespace engine
