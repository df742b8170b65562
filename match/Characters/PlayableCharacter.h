#pragma once

#include <memory>
#include <string>

#include "core/Currency/CurrencyType.h"
#include "engine/data/Asset.h"
#include "match/Cards/CardList.h"

namespace engine {
class AnimationClip;
class Sprite;
class Template;
}  // namespace engine

/// A performer whom the player or the rival can be.
class PlayableCharacter final : public engine::Asset {
public:
    struct CharacterPrice {
        int price = 0;
        CurrencyType currency = CurrencyType::SC;

        static void Describe(engine::Type<CharacterPrice>& type);
    };

    static void Describe(engine::Type<PlayableCharacter>& type);
    void OnLoaded() override;

    /// How saved records name the character. Author one: without it, each run makes up another.
    const std::string& ID() const { return _id; }

    /// How actor presets find the character's body.
    std::string actorKey;
    /// Shown as it stands, in every language.
    std::string actorName;
    std::shared_ptr<engine::Template> actorPrefab;
    std::string actorRootBone = "spine";
    bool unlockedByDefault = false;
    CharacterPrice characterPrice;
    /// The character's own card, with which its new decks start.
    CardPtr actorCard;
    std::shared_ptr<engine::AnimationClip> facialAnimation;
    std::shared_ptr<engine::Sprite> gameplayHeaderIcon;
    std::shared_ptr<engine::Sprite> characterSelectionIcon;
    std::shared_ptr<engine::Sprite> fullBodyRender;

private:
    std::string _id;
};
