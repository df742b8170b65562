#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tasks/Routine.h"

/// Says once a run, for a while, that the saved cards name some that the game does not have. Those stay saved as
/// they were, and out of play.
class MissingCardsNotice final : public engine::Behaviour {
public:
    static void Describe(engine::Type<MissingCardsNotice>& type);

    float showSeconds = 8;

private:
    void OnEnable() override;
    engine::Routine ShowForAWhile();

    static inline bool _isTold = false;
    engine::Ref<engine::Object> _notice;
};
