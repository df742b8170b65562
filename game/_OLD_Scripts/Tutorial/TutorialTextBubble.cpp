/*
 * Puts the new text into the label before the bubble is switched on, so that it does not appear
 * with its previous line.
 */
#include "game/_OLD_Scripts/Tutorial/TutorialTextBubble.h"

#include "engine/text/Label.h"

void TutorialTextBubble::Describe(engine::Type<TutorialTextBubble>& type) {
    type.Field("_text", &TutorialTextBubble::_text).Required();
    type.Operation("DisplayText", &TutorialTextBubble::DisplayText);
    type.Operation("Hide", &TutorialTextBubble::Hide);
}

void TutorialTextBubble::DisplayText(std::string text) {
    _text->SetText(std::move(text));
    Owner().SetActive(true);
}
