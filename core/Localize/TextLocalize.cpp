/*
 * Keeps a label's text in step with a key. Enabling refreshes the label at once and then
 * subscribes the same refresh to the language event. Each refresh passes the key through the
 * virtual Localize and writes the answer to the label, which is looked up on first use and then
 * remembered.
 */
#include "core/Localize/TextLocalize.h"

#include "core/Localize/TextLocalization.h"
#include "engine/text/Label.h"

namespace Localize {

void TextLocalize::Describe(engine::Type<TextLocalize>& type) {
    type.Field("key", &TextLocalize::key);
    type.Operation("OnLocalize", &TextLocalize::OnLocalize);
}

void TextLocalize::OnEnable() {
    OnLocalize();
    Listen(TextLocalization::OnLocalize, &TextLocalize::OnLocalize);
}

void TextLocalize::OnLocalize() {
    // The label's text is adopted only while the key is empty, so later refreshes translate the
    // key and not the translation already on show.
    if (key.empty()) key = Value();
    if (key.empty()) return;
    SetValue(Localize());
    // A missing key is recognised by its echo: the key "play" counts as not found when the label
    // reads "*play*".
    if (Value() == '*' + key + '*') {
        engine::Log::Warning("[TextLocalization] Localization key not found: '{}' Object: {}", Value(), Owner().Name());
    }
}

std::string TextLocalize::Localize() {
    return TextLocalization::Localize(key);
}

std::string TextLocalize::Value() {
    return FindLabel() ? _label->Text() : std::string();
}

void TextLocalize::SetValue(std::string text) {
    if (!text.empty() && FindLabel()) _label->SetText(std::move(text));
}

engine::Label* TextLocalize::FindLabel() {
    if (!_label) _label = Owner().Get<engine::Label>();
    return _label.Get();
}

}  // namespace Localize
