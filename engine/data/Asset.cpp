#include "engine/data/Asset.h"

#include "engine/data/Assets.h"

namespace engine {

std::shared_ptr<TextAsset> TextAsset::FromFile(const AssetFile& file) {
    auto asset = std::make_shared<TextAsset>();
    asset->text = ReadFile(file.file);
    return asset;
}

std::shared_ptr<Asset> CloneAsset(const Asset& original) {
    const TypeInfo& type = original.GetType();
    const std::shared_ptr<Described> copy = type.create();
    Described* from = const_cast<Asset*>(&original);
    for (const FieldInfo& field : type.fields) field.copy(copy.get(), from);

    auto asset = std::static_pointer_cast<Asset>(copy);
    asset->SetName(original.Name());
    return asset;
}

}  // namespace engine
