#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Asset.h"

namespace engine {

/// Finds and loads assets. A path has no extension and is looked for in each root in turn.
/// An asset is loaded once and then kept. Main thread only.
class Assets {
public:
    static void SetRoots(std::vector<std::string> folders);
    static const std::vector<std::string>& Roots();

    /// Where the first root that has it keeps `fileName` ("fonts/title.ttf").
    static std::optional<std::string> Locate(std::string_view fileName);

    /// Throws when the asset is missing, broken or no `T`.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Load(TypeOf<T>(), path));
    }
    static std::shared_ptr<Asset> Load(const TypeInfo& type, std::string_view path);

    /// The asset that a root's `resources.xml` lists under `name`, or else the one at that path. Null when there is
    /// none.
    template <class T>
    static std::shared_ptr<T> Resource(std::string_view name) {
        return std::static_pointer_cast<T>(Resource(TypeOf<T>(), name));
    }
    static std::shared_ptr<Asset> Resource(const TypeInfo& type, std::string_view name);
};

/// Throws when the file cannot be read.
std::string ReadFile(const std::string& file);

}  // namespace engine
