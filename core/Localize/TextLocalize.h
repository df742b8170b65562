#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {
class Label;
}

namespace Localize {

/// Shows the text of its key in the label of its object, and fetches it again whenever the language changes.
class TextLocalize : public engine::Behaviour {
public:
    /// When it is empty, the label's own text is the key.
    std::string key = "localize_me";

    static void Describe(engine::Type<TextLocalize>& type);

    /// Refreshes the label.
    void OnLocalize();
    /// The text to show.
    virtual std::string Localize();

    /// The label's text. Without a label it is empty; an empty text is not written.
    std::string Value();
    void SetValue(std::string text);

protected:
    void OnEnable() override;
    void OnStart() override { OnLocalize(); }

private:
    engine::Label* FindLabel();

    engine::Ref<engine::Label> _label;
};

}  // namespace Localize
