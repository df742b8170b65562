#pragma once

#include <string>
#include <vector>

namespace test {

/// The project's own folder.
std::string SourceFolder();
/// The tests' assets in front of the shipped ones, sources and baked alike.
std::vector<std::string> AssetRoots();

/// A new, empty folder that goes with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return _path; }
    /// Writes a file below it, making the folders on the way.
    void Write(const std::string& fileName, const std::string& content) const;

private:
    std::string _path;
};

}  // namespace test
