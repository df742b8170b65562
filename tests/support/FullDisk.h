#pragma once

#include <sys/resource.h>

#include <csignal>

namespace test {

/// While it lives, this process cannot write beyond that many bytes of any file.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes = 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_roomy);
        const rlimit full{bytes, _roomy.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_roomy); }

private:
    rlimit _roomy{};
};

}  // namespace test
