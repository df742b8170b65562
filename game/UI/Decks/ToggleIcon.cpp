/*
 * Switches the marks of one deck slot, where being locked takes precedence over being complete.
 */
#include "game/UI/Decks/ToggleIcon.h"

void ToggleIcon::Describe(engine::Type<ToggleIcon>& type) {
    type.Field("_correctDeckIcon", &ToggleIcon::_correctDeckIcon).Required();
    type.Field("_unlockedIcons", &ToggleIcon::_unlockedIcons).Required();
    type.Field("_missingCardsDeckIcon", &ToggleIcon::_missingCardsDeckIcon).Required();
    type.Field("_lockedIcon", &ToggleIcon::_lockedIcon).Required();
}

void ToggleIcon::UpdateDeckIcon(bool isComplete, bool isUnlocked) {
    _lockedIcon->SetActive(!isUnlocked);
    _unlockedIcons->SetActive(isUnlocked);
    // A locked slot leaves the two completeness marks in whatever state they last had.
    if (!isUnlocked) return;
    _correctDeckIcon->SetActive(isComplete);
    _missingCardsDeckIcon->SetActive(!isComplete);
}
