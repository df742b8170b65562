#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"

class InitialSettingsController;

namespace engine {
class Label;
}  // namespace engine

/// Leads to the menu as soon as the saved progress has been read, or says that it could not be.
class StartupScreen final : public engine::Behaviour {
public:
    static void Describe(engine::Type<StartupScreen>& type);

    void OpenMenu();
    void Quit();

private:
    void OnStart() override { ReadProgress(); }
    engine::Task<> ReadProgress();
    /// Names the record that could not be read, when one could not, and the file that holds it.
    void ShowUnreadable(const std::exception_ptr& failure, bool isPlayable);

    engine::Ref<InitialSettingsController> _initialSettings;
    engine::Ref<engine::Object> _unreadableMessage;
    engine::Ref<engine::Label> _record;
    engine::Ref<engine::Label> _file;
    /// Offered when only the campaign or the statistics are unreadable. The game then plays on without saving those.
    engine::Ref<engine::Object> _continueButton;
};
