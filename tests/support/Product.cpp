#include "engine/platform/Device.h"

// Tests stand in for the game, so they give the device the name that the game's set-up gives it.
namespace {

[[maybe_unused]] const bool named = (engine::Device::SetProduct("Trickdeck"), true);

}  // namespace

/// The link options of test_support name this, so that every test links the name.
extern "C" void trickdeck_test_product();
extern "C" void trickdeck_test_product() {}
