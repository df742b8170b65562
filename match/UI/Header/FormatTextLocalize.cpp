#include "match/UI/Header/FormatTextLocalize.h"

#include "core/Localize/TextLocalization.h"
#include "engine/text/Label.h"
#include "match/Flow/MatchManager.h"

using Localize::TextLocalization;

void FormatTextLocalize::Describe(engine::Type<FormatTextLocalize>& type) {
    type.Field("_key", &FormatTextLocalize::_key);
    type.Field("_useSingleFormat", &FormatTextLocalize::_useSingleFormat);
    type.Field("_format", &FormatTextLocalize::_format);
    type.Field("_formats", &FormatTextLocalize::_formats);
}

void FormatTextLocalize::OnCreate() {
    label = Owner().Require<engine::Label>();
}

void FormatTextLocalize::OnEnable() {
    Listen(TextLocalization::OnLocalize, &FormatTextLocalize::Localize);
    Localize();
}

std::string FormatTextLocalize::GetValueOfType(FormatTextType type) {
    return type == FormatTextType::GameplayRound ? std::to_string(MatchManager::Instance->CurrentRound()) : "";
}

std::vector<std::string> FormatTextLocalize::Values() const {
    std::vector<std::string> values;
    values.reserve(_formats.size());
    for (const FormatTextType format : _formats) values.push_back(GetValueOfType(format));
    return values;
}

std::string FormatTextLocalize::LocalizedText() const {
    return TextLocalization::Format(TextLocalization::Localize(_key),
                                    _useSingleFormat ? std::vector{Value()} : Values());
}

void FormatTextLocalize::Localize() {
    if (!_key.empty()) label->SetText(LocalizedText());
}
