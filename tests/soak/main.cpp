/*
 * Picks one of the two soak runs by name, hands it a size and a seed, and turns the log's error
 * count into the exit status.
 */
#include <cstdlib>
#include <iostream>

#include "engine/base/Log.h"
#include "tests/playtest/driver/ParseNumber.h"
#include "tests/soak/Soak.h"

int main(int argc, char** argv) {
    // With a wrong number of arguments the kind is empty, so usage is printed before any later
    // argument is read.
    const std::string_view kind = argc == 4 ? argv[1] : "";
    if (kind != "campaign" && kind != "monkey") {
        std::cerr << "usage: soak campaign MATCHES SEED\n       soak monkey GESTURES SEED\n";
        return EXIT_FAILURE;
    }

    engine::Log::Guard([&] {
        const int size = playtest::ParseNumber(argv[2], 1, 10'000'000);
        const auto seed = playtest::ParseNumber<std::uint64_t>(argv[3], 0, UINT64_MAX);
        (kind == "campaign" ? soak::LongCampaign : soak::LongMonkey)(size, seed);
    });
    if (engine::Log::ErrorCount() == 0) return EXIT_SUCCESS;
    // Repeats the arguments, so that the same run can be started again.
    std::cerr << "failed: soak " << kind << ' ' << argv[2] << ' ' << argv[3] << '\n';
    return EXIT_FAILURE;
}
