/*
 * Turns asset paths into shared objects and keeps them in one library. A load looks there first;
 * on a miss it searches the roots in order, then either calls the type's own file reader or
 * creates an object from the XML root element and fills it. Resource names first pass through the
 * roots' index files to become paths. Roots must be set before the first lookup, since an empty
 * list finds nothing.
 */
#include "engine/data/Assets.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/base/Immortal.h"
#include "engine/data/XmlFile.h"

namespace engine {
namespace {

struct Library {
    std::vector<std::string> roots;
    // Keyed by path plus extension, so types with different extensions can share a path.
    std::map<std::string, std::shared_ptr<Asset>> loaded;
};

struct ResourceIndex {
    struct Entry {
        std::string name;
        std::string path;

        static void Describe(Type<Entry>& type) {
            type.Field("name", &Entry::name).Required();
            type.Field("path", &Entry::path).Required();
        }
    };
    std::vector<Entry> entries;

    static void Describe(Type<ResourceIndex>& type) { type.Items("Resource", &ResourceIndex::entries); }
};

bool IsFile(const std::string& file) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored);
}

// Reads the index files again on each call. The first root with a matching entry wins, and a name
// listed nowhere is used as the path itself.
std::string ResourcePath(std::string_view name) {
    for (const std::string& root : Assets::Roots()) {
        const std::string file = root + "/resources.xml";
        if (!IsFile(file)) continue;
        ResourceIndex index;
        Codec<ResourceIndex>::Read(XmlFile(file).RootSource(), index);
        for (const ResourceIndex::Entry& entry : index.entries) {
            if (entry.name == name) return entry.path;
        }
    }
    return std::string(name);
}

std::string FileNameOf(const TypeInfo& type, std::string_view path) {
    return fmt::format("{}{}", path, type.extension);
}

std::shared_ptr<Asset> LoadAnew(const TypeInfo& type, std::string_view path) {
    const std::string fileName = FileNameOf(type, path);
    const std::optional<std::string> file = Assets::Locate(fileName);
    if (!file) throw std::invalid_argument(fmt::format("there is no asset \"{}\"", fileName));

    auto& loaded = Immortal<Library>().loaded;
    // "sounds/tap" gives "tap". Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, so
    // the whole path is the name.
    const std::string name(path.substr(path.rfind('/') + 1));
    if (type.fromFile) {
        std::shared_ptr<Asset> asset = type.fromFile({std::string(path), *file});
        if (asset->Name().empty()) asset->SetName(name);
        return loaded[fileName] = asset;
    }

    const XmlFile xml(*file);
    const Source root = xml.RootSource();
    auto asset = ShareAsset(root.Create(type));
    asset->SetName(name);
    // Listed before it is filled, since a card's effect may name the card.
    loaded[fileName] = asset;
    try {
        root.ReadAsset(*asset);
    } catch (...) {
        // Without this, the next load would find the half-filled asset and return it as finished.
        loaded.erase(fileName);
        throw;
    }
    return asset;
}

}  // namespace

void Assets::SetRoots(std::vector<std::string> folders) {
    Immortal<Library>().roots = std::move(folders);
}

const std::vector<std::string>& Assets::Roots() {
    return Immortal<Library>().roots;
}

std::optional<std::string> Assets::Locate(std::string_view fileName) {
    for (const std::string& root : Roots()) {
        std::string file = fmt::format("{}/{}", root, fileName);
        if (IsFile(file)) return file;
    }
    return std::nullopt;
}

std::shared_ptr<Asset> Assets::Load(const TypeInfo& type, std::string_view path) {
    const auto& loaded = Immortal<Library>().loaded;
    const auto known = loaded.find(FileNameOf(type, path));
    if (known == loaded.end()) return LoadAnew(type, path);
    // The key holds no type, so the known asset may be of another one. The template `Load` casts
    // without a check and relies on this test.
    if (!type.isInstance(*known->second)) throw std::invalid_argument(fmt::format("\"{}\" is no {}", path, type.name));
    return known->second;
}

std::shared_ptr<Asset> Assets::Resource(const TypeInfo& type, std::string_view name) {
    const std::string path = ResourcePath(name);
    // Looking for the file first turns a missing asset into null, while a file that exists but is
    // broken still throws.
    return Locate(FileNameOf(type, path)) ? Load(type, path) : nullptr;
}

std::string ReadFile(const std::string& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw DataError(fmt::format("{}: cannot be read", file));
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

}  // namespace engine
