#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Type.h"

namespace engine {

struct AssetFile {
    std::string path;  ///< as data names it: "sounds/tap"
    std::string file;  ///< where it is on disk
};

/// Shared data, held by `std::shared_ptr`. An asset is an XML file whose root element names its type, an element
/// inside another file, or made at run time with `std::make_shared`.
///
/// A type with a format of its own declares `static constexpr std::string_view kExtension` and
/// `static std::shared_ptr<T> FromFile(const AssetFile&)` instead of `Describe`.
class Asset : public Described, public std::enable_shared_from_this<Asset> {
public:
    /// The `name` attribute, else the last part of the path, else the type's name.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

private:
    std::string _name;
};

/// A table as it stands in its file.
class TextAsset final : public Asset {
public:
    static constexpr std::string_view kExtension = ".csv";
    static std::shared_ptr<TextAsset> FromFile(const AssetFile& file);

    std::string text;
};

/// Takes over an asset that its `TypeInfo` created.
std::shared_ptr<Asset> ShareAsset(std::unique_ptr<Described> asset);
std::shared_ptr<Asset> CloneAsset(const Asset& original);

/// A new asset of the original's type with its name and described fields. Every other member starts afresh.
template <class T>
std::shared_ptr<T> Clone(const T& original) {
    TypeOf<T>();
    return std::static_pointer_cast<T>(CloneAsset(original));
}

}  // namespace engine
