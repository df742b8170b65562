/*
 * Makes text assets from files, brings newly created assets under shared ownership and clones
 * assets field by field through their type information.
 */
#include "engine/data/Asset.h"

#include "engine/data/Assets.h"

namespace engine {

std::shared_ptr<TextAsset> TextAsset::FromFile(const AssetFile& file) {
    auto asset = std::make_shared<TextAsset>();
    asset->text = ReadFile(file.file);
    return asset;
}

std::shared_ptr<Asset> ShareAsset(std::unique_ptr<Described> asset) {
    return std::shared_ptr<Asset>(static_cast<Asset*>(asset.release()));
}

std::shared_ptr<Asset> CloneAsset(const Asset& original) {
    const TypeInfo& type = original.GetType();
    std::shared_ptr<Asset> copy = ShareAsset(type.create());
    // The field functions expect a pointer that was a `Described*` before it became `void*`, so
    // both sides are converted first.
    Described* from = const_cast<Asset*>(&original);
    for (const FieldInfo& field : type.fields) field.copy(static_cast<Described*>(copy.get()), from);
    copy->SetName(original.Name());
    return copy;
}

}  // namespace engine
