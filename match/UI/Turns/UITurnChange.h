#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Label;
}

/// The banner that names the round which is starting.
class UITurnChange final : public engine::Behaviour {
public:
    static void Describe(engine::Type<UITurnChange>& type);

private:
    void OnEnable() override;

    engine::Ref<engine::Label> _roundCount;
};
