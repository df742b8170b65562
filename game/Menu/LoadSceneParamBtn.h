#pragma once

#include "game/Scenes/LoadSceneBtn.h"

/// A load button that also tells the menu how to open.
class LoadSceneParamBtn final : public LoadSceneBtn {
public:
    /// 1 reopens the campaign screen; anything else shows the main menu.
    int menuMode = 0;

    static void Describe(engine::Type<LoadSceneParamBtn>& type);

    void LoadScene() override;
};
