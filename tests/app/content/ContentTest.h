#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Assets.h"
#include "tests/support/EngineTest.h"

namespace test {

/// For tests of what the game ships. Every type of the game is registered.
class ContentTest : public EngineTest {
public:
    struct DataFile {
        /// As data names it: "cards/toe-taps".
        std::string path;
        std::string file;
        std::string rootElement;
    };

    ContentTest();

    /// Keeps the tests' own assets from standing in for shipped ones.
    static void UseShippedAssetsOnly();

    /// The files with that extension below one of the project's folders, in order.
    static std::vector<std::string> FilesBelow(const std::string& folder, std::string_view extension);
    /// Every XML file below assets/.
    static std::vector<DataFile> DataFiles();
    static void ForEachAttribute(
        const std::function<void(const std::string& where, std::string_view name, const std::string& value)>& visit);
    /// Builds every scene and template, without bringing it to life, and visits its objects. A broken one fails the
    /// test.
    static void ForEachObject(const std::function<void(engine::Object&)>& visit);

    /// Every file's asset of that type.
    template <class T>
    static std::vector<std::shared_ptr<T>> All() {
        std::vector<std::shared_ptr<T>> assets;
        for (const DataFile& data : DataFiles()) {
            if (data.rootElement == engine::TypeOf<T>().name) assets.push_back(engine::Assets::Load<T>(data.path));
        }
        return assets;
    }
};

}  // namespace test
