#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Button;
}

/// Announces that a card-detail popup's back button was pressed.
class UICloseCardDetail final : public engine::Behaviour {
public:
    static void Describe(engine::Type<UICloseCardDetail>& type);

    void Close();

private:
    void OnEnable() override;

    engine::Ref<engine::Button> _back;
};
