#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Label;
class StoreError;
}  // namespace engine

/// Tells the player why the game cannot start: the file with their progress is in use, damaged or out of reach.
class StoreErrorScreen final : public engine::Behaviour {
public:
    static void Describe(engine::Type<StoreErrorScreen>& type);

    /// Loads the screen's scene, which needs none of the game's services.
    static void Open(const engine::StoreError& error);
    void Quit();

private:
    engine::Ref<engine::Label> _message;
    engine::Ref<engine::Label> _advice;
    engine::Ref<engine::Label> _file;
};
