/*
 * Turns command-line words into `Options`, starting from the defaults. It goes through them once,
 * and an option that needs a value takes the next word. Of an option given twice, the last counts.
 */
#include "tests/playtest/driver/Options.h"

#include <limits>

#include "tests/playtest/driver/ParseNumber.h"

namespace playtest {
namespace {

constexpr int kFewestPixels = 16;
constexpr int kMostPixels = 8192;

void ParseSize(std::string_view size, Options& options) {
    const std::size_t cross = size.find('x');
    // Splits at the first `x`. In `1x2x3` the rest is `2x3`, which `ParseNumber` refuses.
    if (cross == std::string_view::npos) throw std::invalid_argument("a size is written like 1280x720");
    options.width = ParseNumber(size.substr(0, cross), kFewestPixels, kMostPixels);
    options.height = ParseNumber(size.substr(cross + 1), kFewestPixels, kMostPixels);
}

}  // namespace

Options Options::Parse(std::span<const char* const> arguments) {
    Options options;
    // The loop has no step of its own, since the body moves `next` past the name and `value` past
    // its word.
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view name = *next++;
        // Takes the next word whatever it looks like: `--data --verbose` names a folder
        // `--verbose`.
        const auto value = [&] {
            if (next == arguments.end()) throw std::invalid_argument(fmt::format("{} needs a value", name));
            return *next++;
        };

        if (name == "--data") {
            options.data = value();
        } else if (name == "--assets") {
            options.assets = value();
        } else if (name == "--scene") {
            options.scene = value();
        } else if (name == "--seed") {
            // The type is spelled out because 0 and the maximum differ in type and could not be
            // deduced together.
            options.seed = ParseNumber<std::uint64_t>(value(), 0, std::numeric_limits<std::uint64_t>::max());
        } else if (name == "--size") {
            ParseSize(value(), options);
        } else if (name == "--verbose") {
            options.verbose = true;
        } else {
            throw std::invalid_argument(fmt::format("there is no option {}", name));
        }
    }
    return options;
}

}  // namespace playtest
