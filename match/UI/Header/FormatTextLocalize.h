#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class Label;
}

/// Shows a localised text with values of the match in its placeholders.
class FormatTextLocalize final : public engine::Behaviour {
public:
    enum class FormatTextType { GameplayRound };

    static void Describe(engine::Type<FormatTextLocalize>& type);

    static std::string GetValueOfType(FormatTextType type);
    std::string Value() const { return GetValueOfType(_format); }
    std::vector<std::string> Values() const;
    std::string LocalizedText() const;
    /// Refreshes the label. Without a key it keeps its text.
    void Localize();

private:
    void OnCreate() override;
    void OnEnable() override;

    std::string _key;
    /// Chooses between `_format` and `_formats`.
    bool _useSingleFormat = true;
    FormatTextType _format = FormatTextType::GameplayRound;
    std::vector<FormatTextType> _formats;
    engine::Ref<engine::Label> label;
};
