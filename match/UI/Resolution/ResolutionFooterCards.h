#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/Events/GameEvents.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Ease.h"
#include "match/Cards/CardList.h"
#include "match/UI/Cards/CardFan.h"

namespace engine {
class Template;
}

class CardDisplay;

/// One side's board during the resolution, as a fan from which the resolving card steps out.
/// It reads the board when it is enabled, which must be after the play moment and before the first card resolves.
class ResolutionFooterCards final : public engine::Behaviour, public CardFan {
public:
    PlayerType player = PlayerType::Player;
    bool reverseOrder = false;

    static void Describe(engine::Type<ResolutionFooterCards>& type);

    void SetCards(const CardList& cards);
    void AddCard(const CardPtr& cardBase, bool forceUpdate, bool forceReposition);
    /// The view of that card in play, if there is one.
    engine::Ref<CardDisplay> GetCurrentCard(const CardPtr& card) const;
    void AnimateCard(CardDisplay& cardDisplay, engine::Vec2 position, float size,
                     std::optional<engine::Vec3> rotation) const;
    void ClearPlayerHand();
    void RepositionCards(bool immediate);

private:
    void OnEnable() override;
    void OnDisable() override { ClearPlayerHand(); }

    void OnCardPlay(const CardPtr& card, PlayerType side);
    void OnActorResolutionEnded(int /*currentRounds*/, PlayerType /*side*/, bool /*haveCards*/) { StepBack(); }
    void OnCardModified(const CardPtr& card, CardVariableAttributes attribute, CardModifyType type, int value);
    void StepBack();

    engine::Ref<engine::Object> _cardSpawnPoint;
    /// A card keeps this tint from its turn on.
    engine::Color _usedCardColor;
    float _usedCardScale = 1;
    engine::Vec3 _usedCardRotation{0};
    engine::Vec2 _usedCardOffset{0};
    float _usedCardAnimationLength = 1;
    engine::Ease _usedCardLean = engine::Ease::Linear;
    std::shared_ptr<engine::Template> _cardPrefab;
    engine::Ref<engine::Object> _cardsContainer;

    std::vector<engine::Ref<CardDisplay>> _cardInstances;
    /// The view that stepped out last, and how it stood before.
    engine::Ref<CardDisplay> lastCardAnimated;
    engine::Vec2 lastCardPosition{0};
    float lastCardScale = 1;
    engine::Vec3 lastCardRotation{0};
};
