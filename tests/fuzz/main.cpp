#include <cstddef>

#include "tests/fuzz/Targets.h"

/// libFuzzer's entry point. What the target throws ends the program, which keeps the input as a finding.
extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    static const fuzz::Target target = fuzz::Prepare(FUZZ_TARGET);
    target({bytes, size});
    return 0;
}
