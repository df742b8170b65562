/*
 * Splits the character's name over two labels, on creation and at each ChangedCharacter event. A
 * null character leaves the labels as they are.
 */
#include "game/UI/Characters/UIStarName.h"

#include "core/Events/GameEvents.h"
#include "engine/text/Label.h"
#include "match/Characters/GlobalSelection.h"
#include "match/Characters/PlayableCharacter.h"

void UIStarName::Describe(engine::Type<UIStarName>& type) {
    type.Field("_firstName", &UIStarName::_firstName).Required();
    type.Field("_lastName", &UIStarName::_lastName).Required();
}

void UIStarName::OnCreate() {
    Setup(GlobalSelection::PlayerCharacter());
    GameEvents::ChangedCharacter.Add(this, &UIStarName::Setup);
}

void UIStarName::Setup(const std::shared_ptr<PlayableCharacter>& character) {
    if (!character) return;
    const std::string& name = character->actorName;
    const std::size_t space = name.find(' ');
    // "One Two Three" gives "One" and "Two", since the second label also stops at a space. "One"
    // alone leaves the first label empty and goes into the second.
    const bool hasFirstName = space != std::string::npos;
    const std::string rest = hasFirstName ? name.substr(space + 1) : name;
    _firstName->SetText(hasFirstName ? name.substr(0, space) : "");
    _lastName->SetText(rest.substr(0, rest.find(' ')));
}
