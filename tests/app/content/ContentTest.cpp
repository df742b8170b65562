/*
 * Gives the content tests their view of the shipped data. The constructor registers the game's
 * types, which must happen before any asset is loaded, as data refers to types by name. From there
 * the helpers build on each other: a sorted list of files, then the root element or attributes of
 * each, then the objects built from scenes and templates.
 */
#include "tests/app/content/ContentTest.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "app/Trickdeck.h"
#include "engine/scene/Object.h"
#include "engine/scene/ObjectBuilder.h"

namespace test {

using namespace engine;
namespace fs = std::filesystem;

ContentTest::ContentTest() {
    // Takes the setup of the real application but runs just its registration, so no window or
    // match starts.
    Trickdeck().registerTypes();
    Log::SetThreshold(Log::Level::Warning);
}

void ContentTest::UseShippedAssetsOnly() {
    Assets::SetRoots(Trickdeck().assetRoots);
}

std::vector<std::string> ContentTest::FilesBelow(const std::string& folder, std::string_view extension) {
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(SourceFolder() + '/' + folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directories are walked in no particular order. Sorting makes the tests visit files in the
    // same order everywhere.
    std::ranges::sort(files);
    return files;
}

std::vector<ContentTest::DataFile> ContentTest::DataFiles() {
    std::vector<DataFile> files;
    for (const std::string& file : FilesBelow("assets", ".xml")) {
        // Turns assets/cards/toe-taps.xml into cards/toe-taps, the form in which data refers to
        // it.
        const std::string path = fs::path(file).lexically_relative(SourceFolder() + "/assets").replace_extension();
        files.push_back({path, file, XmlFile(file).Root().name()});
    }
    return files;
}

void ContentTest::ForEachAttribute(
    const std::function<void(const std::string& where, std::string_view name, const std::string& value)>& visit) {
    for (const std::string& file : FilesBelow("assets", ".xml")) {
        const XmlFile xml(file);
        // The expression starts at the document, so it finds the attributes of the root element as
        // well as those below it.
        for (const pugi::xpath_node& found : xml.Root().select_nodes("//@*")) {
            visit(xml.Where(found.parent()), found.attribute().name(), found.attribute().value());
        }
    }
}

void ContentTest::ForEachObject(const std::function<void(Object&)>& visit) {
    // A template that other files build on may leave references for them to set, so it is built as part of those.
    std::set<std::string> bases;
    ForEachAttribute([&](const std::string& /*where*/, std::string_view name, const std::string& value) {
        if (name == "template") bases.insert(value);
    });

    for (const DataFile& data : DataFiles()) {
        SCOPED_TRACE(data.file);
        if (data.rootElement == "Scene") {
            // BuildScene is given the name without its first folder, so scenes/Startup becomes
            // Startup.
            const std::string scene = data.path.substr(data.path.find('/') + 1);
            // An exception fails the test for this file, named by the trace, and the loop goes on
            // to the next. Exceptions from `visit` are caught here too.
            EXPECT_NO_THROW(ObjectBuilder::BuildScene(scene)->Visit(Include::Inactive, visit));
        } else if (data.rootElement == "Object" && !bases.contains(data.path)) {
            EXPECT_NO_THROW(ObjectBuilder::Build(*Assets::Load<Template>(data.path))->Visit(Include::Inactive, visit));
        }
    }
}

}  // namespace test
