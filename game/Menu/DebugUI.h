#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

/// Shows the player's identifier on the hosted service, once there has been a login.
class DebugUI final : public engine::Behaviour {
public:
    static void Describe(engine::Type<DebugUI>& type);

    void DisplayPlayfabInfo(const std::string& playfabID);
    void CopyID();
    /// Opens the developers' console at this player's data.
    void OpenPlayfabLink();

private:
    void OnCreate() override;
    void SetShown(bool isShown);

    engine::Ref<engine::Label> _playfabID;
    engine::Ref<engine::Button> _copyButton;
    engine::Ref<engine::Button> _linkButton;
};
