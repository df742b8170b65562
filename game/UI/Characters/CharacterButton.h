#pragma once

#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {
class Image;
class Sprite;
class Toggle;
class ToggleGroup;
}  // namespace engine
class PlayableCharacter;

/// One character's toggle on the character screen, with the lock that covers it until the character is bought.
class CharacterButton final : public engine::Behaviour {
public:
    static void Describe(engine::Type<CharacterButton>& type);

    engine::Toggle& CharacterToggle() const;
    const std::shared_ptr<PlayableCharacter>& Character() const { return _character; }
    void SetCharacter(std::shared_ptr<PlayableCharacter> character) { _character = std::move(character); }

    void SetStatus(bool isUnlocked);
    /// Takes the lock off if the character that was bought is this one.
    void UpdateStatus(const std::string& characterID);
    void SetToggleGroup(engine::ToggleGroup* group);
    void SetImage(std::shared_ptr<engine::Sprite> sprite);

private:
    void OnEnable() override;

    engine::Ref<engine::Image> _characterImg;
    engine::Ref<engine::Object> _locked;
    engine::Ref<engine::Toggle> _toggle;
    std::shared_ptr<PlayableCharacter> _character;
};
