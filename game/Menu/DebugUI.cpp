/*
 * Keeps the identifier and its two buttons hidden until a login is known, then shows them
 * together. A login that came earlier is displayed at once; otherwise the login event brings it.
 */
#include "game/Menu/DebugUI.h"

#include "core/Playfab/PlayfabController.h"
#include "engine/platform/Device.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"

namespace {

// Makes the text fit for one segment of an address: unreserved characters pass and each other byte
// becomes a percent sign and two hex digits, so "a b" turns into "a%20b".
std::string PercentEncoded(std::string_view text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char c : text) {
        const bool isSafe = kUnreserved.find(c) != std::string_view::npos;
        // Without the cast, a byte above 127 could be negative where char is signed, and would not
        // print as two digits.
        encoded += isSafe ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

}  // namespace

void DebugUI::Describe(engine::Type<DebugUI>& type) {
    type.Field("_playfabID", &DebugUI::_playfabID).Required();
    type.Field("_copyButton", &DebugUI::_copyButton).Required();
    type.Field("_linkButton", &DebugUI::_linkButton).Required();
}

void DebugUI::OnCreate() {
    SetShown(false);
    if (PlayfabController::IsLoggedIn()) {
        DisplayPlayfabInfo(PlayfabController::PlayfabID());
    } else {
        PlayfabController::OnPlayfabLogin.Add(this, &DebugUI::DisplayPlayfabInfo);
    }
    _copyButton->onClick.Add(this, &DebugUI::CopyID);
    _linkButton->onClick.Add(this, &DebugUI::OpenPlayfabLink);
}

void DebugUI::DisplayPlayfabInfo(const std::string& playfabID) {
    // The handler serves for one login. When the login came before OnCreate, it was not added and
    // there is nothing to take off.
    PlayfabController::OnPlayfabLogin.Remove(this, &DebugUI::DisplayPlayfabInfo);
    _playfabID->SetText("Playfab ID: " + playfabID);
    SetShown(true);
}

void DebugUI::SetShown(bool isShown) {
    _playfabID->Owner().SetActive(isShown);
    _copyButton->Owner().SetActive(isShown);
    _linkButton->Owner().SetActive(isShown);
}

void DebugUI::CopyID() {
    engine::Device::SetClipboard(PlayfabController::PlayfabID());
}

void DebugUI::OpenPlayfabLink() {
    // Encoding keeps a slash or question mark in the identifier from changing the path.
    const std::string player = PercentEncoded(PlayfabController::PlayfabID());
    engine::Device::OpenPage(PlayfabController::ConsoleAddress() + player + "/data");
}
