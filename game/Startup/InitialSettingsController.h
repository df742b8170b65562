#pragma once

#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"

class FTUESettingsScriptable;
class InitialSaveScriptable;

/// Selects the language at every start, and sets a new player up at the first.
class InitialSettingsController final : public engine::Behaviour {
public:
    static void Describe(engine::Type<InitialSettingsController>& type);

    /// The language that the player has chosen, or else the device's.
    static std::string GetSelectedLanguage();
    static std::string GetDeviceLanguage();

    /// Gives a new player a character, cards, decks and coins: all of them, or none if the game is stopped meanwhile.
    /// A known player whose deck record has been lost gets the cards and decks again.
    engine::Task<> Initialize();
    /// The outcome of the `Initialize` that the component starts by itself.
    engine::Task<> PlayerSetUp() const { return _playerSetUp.GetTask(); }

private:
    void OnCreate() override;
    void OnStart() override;

    std::shared_ptr<InitialSaveScriptable> _initialSave;
    std::shared_ptr<FTUESettingsScriptable> _fTUESettings;
    engine::CompletionSource<> _playerSetUp;
};
