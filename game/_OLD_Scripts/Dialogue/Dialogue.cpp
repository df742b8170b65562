/*
 * Describes the fields of an exchange and its messages to the engine, with 0 as the lowest
 * `delay`.
 */
#include "game/_OLD_Scripts/Dialogue/Dialogue.h"

void Dialogue::Message::Describe(engine::Type<Message>& type) {
    type.Field("content", &Message::content);
    type.Field("speaker", &Message::speaker);
    type.Field("delay", &Message::delay).Min(0);
}

void Dialogue::Describe(engine::Type<Dialogue>& type) {
    type.Field("messages", &Dialogue::messages);
}
