/*
 * Gathers the toggles under one object and addresses them by position, reading the chosen one from
 * the toggles themselves on each call.
 */
#include "game/UI/ToggleList.h"

#include "engine/animation/Animator.h"
#include "engine/ui/controls/Toggle.h"

using engine::Toggle;

ToggleList::ToggleList(engine::Object& group) : _toggles(group.GetAllInChildren<Toggle>()) {}

Toggle& ToggleList::operator[](int position) const {
    // A negative position such as kNone turns into a huge index, so at() throws std::out_of_range.
    return *_toggles.at(static_cast<std::size_t>(position));
}

int ToggleList::FirstOn() const {
    for (int position = 0; position < Count(); ++position) {
        if ((*this)[position].IsOn()) return position;
    }
    return kNone;
}

void ToggleList::Choose(int position) const {
    Toggle& toggle = (*this)[position];
    toggle.Select();
    toggle.SetIsOn(true);
}

void ToggleList::AnimateChoice() const {
    // With no toggle on this is -1, which matches no position, so each animator gets "IsOff" true.
    const int chosen = FirstOn();
    for (int position = 0; position < Count(); ++position) {
        (*this)[position].Owner().Require<engine::Animator>().SetBool("IsOff", position != chosen);
    }
}
