/*
 * Puts a lead sentence, a blank line and the reason together, with a fixed English lead to fall
 * back on.
 */
#include "game/Startup/StopMessage.h"

#include <fmt/core.h>

#include "core/Localize/TextLocalization.h"
#include "engine/base/Log.h"
#include "game/Startup/InitialSettingsController.h"

using Localize::TextLocalization;

namespace {

constexpr const char* kKey = "general_Stopped.Key";
/// For when the texts are what is broken, or were never read.
constexpr const char* kEnglish = "The game had to stop, for this reason:";

std::string Lead() {
    std::string lead;
    engine::Log::Guard([&] {
        // A negative index means that no language is selected yet. The device's language is tried
        // only if the player's cannot be selected.
        if (TextLocalization::CurrentLanguageIndex < 0 &&
            !TextLocalization::SelectLanguage(InitialSettingsController::GetSelectedLanguage())) {
            TextLocalization::SelectLanguage(InitialSettingsController::GetDeviceLanguage());
        }
        lead = TextLocalization::Localize(kKey);
    });
    // An empty lead or one that starts with an asterisk counts as a failed lookup.
    return lead.empty() || lead.starts_with('*') ? kEnglish : lead;
}

}  // namespace

std::string StopMessage::Words(const std::string& reason) {
    return fmt::format("{}\n\n{}", Lead(), reason);
}
