#pragma once

#include <string>

#include "engine/data/Asset.h"
#include "engine/graphics/Atlas.h"

namespace engine {

/// A baked picture. Its pixels are read only when it is drawn.
class Sprite final : public Asset {
public:
    static constexpr std::string_view kExtension = ".png";
    static std::shared_ptr<Sprite> FromFile(const AssetFile& file);
    ~Sprite() override;

    /// Gives back textures of single sprites, the longest unused first, until they take no more than `bytes`. Those
    /// used since the last call stay. A sprite is read again when it is next drawn. Between frames: it also lets go of
    /// the textures that finer pictures took the place of.
    static void TrimTextures(std::size_t bytes);
    /// Takes every picture off the shared atlas pages, which are then given back. Each is read again when it is next
    /// drawn. Not while drawing.
    static void StartAtlasOver();

    /// In screen units.
    Vec2 Size() const { return _size; }
    /// The left, bottom, right and top strips that nine-slicing leaves unstretched, in screen units.
    Vec4 Border() const { return _border; }
    bool IsOpaque() const { return _isOpaque; }

    /// The most halvings of the picture that `Region` may hold.
    static constexpr int kCoarsestLevel = Atlas::kLevels - 1;

    /// A picture that turns out to be damaged is logged once and shows as a clear one. A lost one is read again.
    /// `level` is how many halvings of the picture will do: it is read again when what is held is coarser.
    const TextureRegion& Region(int level = 0) const;
    /// The coarsest level from which the picture is drawn just as from the whole one, where one of its units covers
    /// `screenPixels` real pixels each way, on a quad that is upright or turned. It is never coarser than at the
    /// picture's own size on this screen, so that what grows into its place reads it only once.
    int LevelToShow(Vec2 screenPixels, bool isUpright) const;
    /// The colour inside the border, if it is the same all over. This too reads the pixels, unless some are held.
    std::optional<Color> MiddleColor() const;

private:
    void ReadSourceSettings(const std::string& svgFile);
    void ReadPixels(int level) const;
    void NoteMiddleColor(const Bitmap& picture) const;

    std::string _file;
    Pixels _pixels{0};
    Vec2 _size{0};
    Vec4 _border{0};
    bool _sharp = false;
    bool _isOpaque = false;
    mutable TextureRegion _region;
    /// The halvings of the picture that `_region` holds.
    mutable int _level = 0;
    /// How many trims had passed at its last use.
    mutable std::int64_t _lastUse = 0;
    mutable std::optional<Rgba> _middleColor;
};

}  // namespace engine
