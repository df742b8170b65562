#pragma once

#include "engine/scene/Behaviour.h"

/// The marks on a deck slot's toggle: complete, short of cards, or locked.
class ToggleIcon final : public engine::Behaviour {
public:
    static void Describe(engine::Type<ToggleIcon>& type);

    void UpdateDeckIcon(bool isComplete, bool isUnlocked);

private:
    engine::Ref<engine::Object> _correctDeckIcon;
    engine::Ref<engine::Object> _unlockedIcons;
    engine::Ref<engine::Object> _missingCardsDeckIcon;
    engine::Ref<engine::Object> _lockedIcon;
};
