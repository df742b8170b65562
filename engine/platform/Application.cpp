// What of the application belongs to the platform. `Run`, `Quit` and `Start` drive the whole frame, and are defined
// at the top of the engine, in engine/Application.cpp.
#include "engine/platform/Application.h"

#include <filesystem>

#include "engine/platform/Device.h"

namespace engine {
namespace {

int targetFrameRate = 60;

}  // namespace

std::vector<std::string> Application::ShippedAssetRoots() {
    const std::filesystem::path build = Device::ExecutableFolder();
    return {build.parent_path() / "assets", build / "baked"};
}

int Application::TargetFrameRate() {
    return targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond;
}

}  // namespace engine
