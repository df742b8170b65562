#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Events/GameEvents.h"
#include "engine/base/Guid.h"
#include "engine/data/Asset.h"
#include "match/Cards/CardList.h"

namespace engine {
class AnimationClip;
class Material;
class Sprite;
}  // namespace engine

class CardEffect;

/// A card as it is authored and, copied with `CreateCopy`, a card in play.
class CardScriptable final : public engine::Asset {
public:
    using EffectSlot = std::shared_ptr<CardEffect> CardScriptable::*;

    static void Describe(engine::Type<CardScriptable>& type);

    /// Tells copies apart. Empty on the authored card.
    engine::Guid instanceID;
    /// The key of the name.
    std::string cardName;
    std::shared_ptr<engine::Sprite> image;
    std::shared_ptr<engine::Material> material;
    int energyBase = 0;
    int scoreBase = 0;
    CardType type = CardType::HypeOnly;
    std::shared_ptr<engine::AnimationClip> animation;
    /// The key of the description, and the numbers for its placeholders.
    std::string description;
    std::vector<int> descriptionValues;

    std::shared_ptr<CardEffect> onResolution;
    std::shared_ptr<CardEffect> onPlacement;
    std::shared_ptr<CardEffect> onTurnStart;
    std::shared_ptr<CardEffect> onTurnResolutionStart;
    std::shared_ptr<CardEffect> onMatchStart;

    /// The card's kind, which its copies share and saved records name. Throws when the authored text is no GUID.
    const engine::Guid& baseID() const;
    void setBaseID(const engine::Guid& id);
    // Not called by the game; kept on purpose.
    bool isBaseCard() const { return instanceID.IsEmpty(); }

    /// A new card of this kind with this card's modifiers and effects of its own.
    CardPtr CreateCopy() const;

    CardPtr Shared() { return std::static_pointer_cast<CardScriptable>(shared_from_this()); }

    /// In the current language.
    std::string CardName() const;
    std::string Description() const;

    int energyCost() const;
    /// The cost before it is raised to 0.
    int rawEnergyCost() const;
    int score() const;

    // Every write to a modifier raises `GameEvents::CardModified`, also when the value stays the same.
    // Not called by the game; kept on purpose.
    int scoreBuff() const { return _scoreBuff; }
    // Not called by the game; kept on purpose.
    int scoreDebuff() const { return _scoreDebuff; }
    int energyBuff() const { return _energyBuff; }
    int energyDebuff() const { return _energyDebuff; }
    // Not called by the game; kept on purpose.
    void setScoreBuff(int value);
    // Not called by the game; kept on purpose.
    void setScoreDebuff(int value);
    // Not called by the game; kept on purpose.
    void setEnergyBuff(int value);
    // Not called by the game; kept on purpose.
    void setEnergyDebuff(int value);
    void AddModifier(CardVariableAttributes attribute, CardModifyType kind, int amount);
    void RemoveModifier(CardVariableAttributes attribute, CardModifyType kind, int amount);
    // Not called by the game; kept on purpose.
    void ClearBuffs();
    // Not called by the game; kept on purpose.
    void ClearDebuffs();

    // Not called by the game; kept on purpose.
    bool hasBuffs() const { return _scoreBuff != 0 || _energyBuff != 0; }
    // Not called by the game; kept on purpose.
    bool hasDebuffs() const { return _scoreDebuff != 0 || _energyDebuff != 0; }
    bool hasEffects() const;
    bool HypeOnly() const { return type == CardType::HypeOnly && !hasEffects(); }

    bool isScoreModified() const { return score() != scoreBase; }
    bool isScoreBuffed() const { return score() > scoreBase; }
    bool isScoreDebuffed() const { return score() < scoreBase; }
    bool isEnergyModified() const { return energyCost() != energyBase; }
    bool isEnergyBuffed() const { return energyCost() < energyBase; }
    bool isEnergyDebuffed() const { return energyCost() > energyBase; }

    // Negative when `x` comes first, positive when `y` does.
    // Not called by the game; kept on purpose.
    /// The order of the collection: by cost, then type, then name.
    static int CompareSemanticOrder(const CardScriptable& x, const CardScriptable& y);
    // Not called by the game; kept on purpose.
    static int CompareBase(const CardScriptable& x, const CardScriptable& y);
    // Not called by the game; kept on purpose.
    static int CompareInstance(const CardScriptable& x, const CardScriptable& y);

    // Not called by the game; kept on purpose.
    static bool IsInEditorPlayMode() { return false; }
    // Not called by the game; kept on purpose.
    static bool IsInEditorEditMode() { return false; }

private:
    int& Modifier(CardVariableAttributes attribute, CardModifyType kind);
    void SetModifier(CardVariableAttributes attribute, CardModifyType kind, int value);

    std::string _baseID;
    mutable std::optional<engine::Guid> _baseIDInternal;
    int _scoreBuff = 0;
    int _scoreDebuff = 0;
    int _energyBuff = 0;
    int _energyDebuff = 0;
};
