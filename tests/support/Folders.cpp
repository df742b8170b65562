/*
 * Tells tests where assets lie and gives them a scratch folder that is deleted with its owner.
 */
#include "tests/support/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace test {

std::string SourceFolder() {
    return SOURCE_FOLDER;
}

std::vector<std::string> AssetRoots() {
    // The macros must be string literals, since they are joined to the paths at compile time.
    return {SOURCE_FOLDER "/tests/assets", BAKED_FOLDER "/baked-tests", SOURCE_FOLDER "/assets", BAKED_FOLDER "/baked"};
}

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "trickdeck-XXXXXX") {
    // Replaces the X's in place, so the path then names the folder really made.
    if (!mkdtemp(_path.data())) throw std::runtime_error("Cannot make " + _path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code does not throw on a failed removal, as a destructor must
    // not.
    std::filesystem::remove_all(_path, ignored);
}

void TemporaryFolder::Write(const std::string& fileName, const std::string& content) const {
    const std::filesystem::path file = _path + '/' + fileName;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

}  // namespace test
