#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {
class Button;
}

/// Loads a scene behind the loading screen when the button on its object is clicked.
class LoadSceneBtn : public engine::Behaviour {
public:
    std::string scene;

    static void Describe(engine::Type<LoadSceneBtn>& type);

    virtual void LoadScene();

private:
    void OnCreate() override;
    void OnEnable() override;

    engine::Ref<engine::Button> _button;
};
