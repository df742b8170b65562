#pragma once

#include <cstdio>
#include <string>

namespace test {

struct Outcome {
    int exitCode = 0;
    /// Standard output and standard error together.
    std::string output;
};

Outcome RunInShell(const std::string& command);

/// The quoted path of one of this build's programs.
std::string Program(const std::string& name);

/// An X server of the test's own. `DISPLAY` names it while it lives.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::string& options = "");
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

private:
    std::FILE* _server = nullptr;
    int _processId = 0;
};

}  // namespace test
