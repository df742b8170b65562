// Bakes the pictures of a shot list: bake-shots LIST OUTPUT_FOLDER ASSET_ROOT...
// With BAKE_ONLY set, only the sprites whose names contain its value are baked.

#include <cstdlib>
#include <filesystem>
#include <future>

#include "engine/Types.h"
#include "engine/base/Log.h"
#include "engine/data/Assets.h"
#include "engine/platform/Window.h"
#include "engine/world/mesh/Solids.h"
#include "tools/pictures/Shot.h"
#include "tools/pictures/Studio.h"

namespace {

void Bake(const ShotList& list, const std::filesystem::path& folder, std::string_view only) {
    // Has to outlive the loop, as Photograph needs a window. It can be small because each picture
    // is drawn into a target of its own size.
    const engine::Window window({.width = 64, .height = 48, .offscreen = true});
    // Compressing a picture takes longer than drawing the next.
    std::vector<std::future<void>> writes;
    for (const Shot& shot : list.shots) {
        // An empty `only` is found in every name, so nothing is skipped without BAKE_ONLY.
        if (shot.sprite.find(only) == std::string::npos) continue;
        const std::filesystem::path file = folder / (shot.sprite + ".png");
        // A sprite's name may itself contain folders.
        std::filesystem::create_directories(file.parent_path());
        try {
            // Photograph is an argument here, so it runs on this thread before the task starts;
            // only the writing goes to another.
            writes.push_back(std::async(std::launch::async, &engine::Bitmap::Write, Photograph(shot), file.string()));
        } catch (const std::exception& error) {
            // Adds the sprite's name, so that the message tells which shot failed.
            throw std::runtime_error(shot.sprite + ": " + error.what());
        }
    }
    // Waits for each file and rethrows an error from its writing.
    for (std::future<void>& write : writes) write.get();
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() < 3) {
        engine::Log::Error("usage: bake-shots LIST OUTPUT_FOLDER ASSET_ROOT...");
        return EXIT_FAILURE;
    }
    engine::Log::Guard([&] {
        engine::RegisterTypes();
        engine::Solid::fineness = 2;
        engine::Assets::SetRoots({arguments.begin() + 2, arguments.end()});
        const char* only = std::getenv("BAKE_ONLY");
        Bake(*engine::Assets::Load<ShotList>(arguments[0]), arguments[1], only ? only : "");
    });
    // Any error logged on the way fails the run.
    return engine::Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
