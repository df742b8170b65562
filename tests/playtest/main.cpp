/*
 * Runs a script from standard input against a driver and writes to standard output; the log's
 * error count decides the exit status.
 */
#include <cstdlib>
#include <iostream>

#include "engine/base/Log.h"
#include "tests/playtest/driver/Driver.h"
#include "tests/playtest/driver/Script.h"

int main(int argc, char** argv) {
    using namespace playtest;
    Options options;
    try {
        options = Options::Parse({argv + 1, argv + argc});
    } catch (const std::invalid_argument& error) {
        std::cerr << error.what() << '\n' << Options::kUsage << '\n';
        return EXIT_FAILURE;
    }

    engine::Log::Guard([&] {
        // Gone before the error count is read, so errors logged at its teardown count too.
        Driver driver(options);
        RunScript(driver, std::cin, std::cout);
    });
    return engine::Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
