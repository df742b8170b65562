#pragma once

#include <memory>

#include "engine/data/Asset.h"
#include "engine/scene/Object.h"

namespace engine {

class XmlFile;

/// An object with everything below it, kept as data. Its name is its root object's.
class Template final : public Asset {
public:
    static constexpr std::string_view kExtension = ".xml";
    static std::shared_ptr<Template> FromFile(const AssetFile& file);

    /// A copy to look at: it belongs to no scene, and its components have their fields but are never created.
    /// Throws what `Instantiate` would.
    std::unique_ptr<Object> Sample() const;

private:
    friend class ObjectBuilder;
    std::shared_ptr<const XmlFile> _xml;
};

/// Makes a copy below `parent`, or at the top of the active scene. Its components are created and enabled at once.
/// Throws when `original` is null or broken, and then leaves nothing behind.
Object& Instantiate(const std::shared_ptr<Template>& original, Object* parent = nullptr);

/// The same, answering the `T` on the copy's root.
template <class T>
T& Instantiate(const std::shared_ptr<Template>& original, Object* parent = nullptr) {
    return Instantiate(original, parent).Require<T>();
}

}  // namespace engine
