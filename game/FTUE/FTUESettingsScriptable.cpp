/*
 * Describes the tutorial list to the engine and searches it by kind or by profile key. Both
 * searches run from the front, so the first of two equal entries wins.
 */
#include "game/FTUE/FTUESettingsScriptable.h"

#include <algorithm>

#include "kestrin/UIState/UIState.h"

void FTUESettingsScriptable::FTUEOrder::Describe(engine::Type<FTUEOrder>& type) {
    type.Field("name", &FTUEOrder::name);
    type.Field("index", &FTUEOrder::index);
    type.Field("ftue", &FTUEOrder::ftue);
    type.Field("ftueState", &FTUEOrder::ftueState).Required();
}

void FTUESettingsScriptable::Describe(engine::Type<FTUESettingsScriptable>& type) {
    type.Field("ftueOrder", &FTUESettingsScriptable::ftueOrder);
    type.Field("ftueState", &FTUESettingsScriptable::ftueState).Required();
}

const FTUESettingsScriptable::FTUEOrder* FTUESettingsScriptable::FindByKind(FTUE ftue) const {
    const auto entry = std::ranges::find(ftueOrder, ftue, &FTUEOrder::ftue);
    // The pointer leads into the vector itself, so it holds only until ftueOrder is changed;
    // callers use it at once and do not keep it.
    return entry == ftueOrder.end() ? nullptr : &*entry;
}

const FTUESettingsScriptable::FTUEOrder* FTUESettingsScriptable::FindByIndex(int index) const {
    const auto entry = std::ranges::find(ftueOrder, index, &FTUEOrder::index);
    return entry == ftueOrder.end() ? nullptr : &*entry;
}
