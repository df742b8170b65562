#pragma once

#include "engine/scene/Behaviour.h"

/// The empty slot at the end of the board, which lights up while a card can be dropped.
class BoardAddCard final : public engine::Behaviour {
public:
    static void Describe(engine::Type<BoardAddCard>& type);

    void SetHighlight(bool enabled);

private:
    engine::Ref<engine::Object> _higlight;
};
