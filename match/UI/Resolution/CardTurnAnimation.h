#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Events/GameEvents.h"
#include "core/Utils/ObjectPooling.h"
#include "engine/base/Curve.h"
#include "engine/scene/Behaviour.h"
#include "match/Cards/CardViews.h"
#include "match/UI/Cards/CardDisplay.h"

/// Shows each card as it resolves: it flies from its footer to the middle, opens its description, stays for the trick
/// and flies back. Points are in the cards layer, which covers the screen, so world positions serve as they are.
class CardTurnAnimation final : public engine::Singleton<CardTurnAnimation>, public IResolutionView {
public:
    static constexpr std::string_view ACTOR_TARGET_PATH = "Player_Target";
    static constexpr engine::Vec2 CardPivot{0.5f, 0.5f};
    static constexpr std::string_view ShowFlagTrigger = "Show";
    static constexpr std::string_view HideFlagTrigger = "Hide";

    float revealTime = 0.5f;
    float hideTime = 0.5f;
    /// From closing the description until the card flies out.
    float hideFlagTime = 0.25f;
    float holdPerCard = 0.5f;
    float minimumHoldTime = 1;
    float minimumHoldTimeNoCard = 2;
    engine::Curve revealCardMovementEase;
    engine::Curve revealCardScaleEase;
    engine::Curve hideCardMovementEase;
    engine::Curve hideCardScaleEase;

    static void Describe(engine::Type<CardTurnAnimation>& type);

    /// In, hold and out. Without a card the same time passes and the same events are raised, but nothing shows.
    engine::Routine AnimateSingleCard(bool isPlayer, CardPtr card, std::optional<float> holdTime) override;
    /// One flight only, between the performer and the middle.
    engine::Routine AnimateSingleCard(bool isPlayer, bool isReveal, CardPtr card);
    // Not called by the game; kept on purpose.
    /// Shows the side's whole board side by side.
    engine::Routine AnimateMultipleCards(bool isPlayer);
    // Not called by the game; kept on purpose.
    /// Hides the cards of `AnimateMultipleCards`.
    void HideCards();
    // Not called by the game; kept on purpose.
    /// Does nothing: the view's animator opens and closes the flag.
    void SetCardDescriptionFlag(CardDisplay& /*card*/, bool /*isReveal*/) {}

    // Not called by the game; kept on purpose.
    float cardAnimationOverlap() const { return _cardAnimationOverlap; }
    // Not called by the game; kept on purpose.
    void setCardAnimationOverlap(float value);
    float SingleAnimationHoldTime(const CardPtr& card) const;
    // Not called by the game; kept on purpose.
    float MulipleAnimationHoldTime() const;

    ObjectPooling<CardDisplay>& GetCardDisplay(PlayerType player);
    engine::Ref<CardDisplay> GetFooterCard(const CardPtr& card) const;
    void SetFooterCards();
    static engine::Object* FindPlayerTarget(PlayerType player);

    /// Where the side's performer is seen.
    engine::Vec2 CalculateActorTargetAnchor(bool isPlayer) const;
    /// The place of one card in a row that is centred on the layer.
    engine::Vec2 CalculateCardAnchor(const engine::Transform& rt, int cardIndex, int totalCards,
                                     engine::Vec2 offset = {0, 0}) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    engine::Routine SetFooterCardsAfterFrame();

    /// Flies the single card in from `startAnchor`, or back out to it.
    engine::Routine DoCardAnimation(bool isPlayer, bool isReveal, CardPtr card, engine::Vec2 startAnchor);
    // Not called by the game; kept on purpose.
    engine::Routine DoCardAnimations(bool isPlayer, bool isReveal);
    /// Moves any view between two points, with its flag.
    engine::Routine DoCardAnimation(engine::Ref<CardDisplay> card, bool isReveal, engine::Vec2 startAnchor,
                                    engine::Vec2 endAnchor);
    // Not called by the game; kept on purpose.
    CardDisplay& RowView(int index);

    float _cardAnimationOverlap = 0;
    /// Stands for an empty board in `AnimateMultipleCards`.
    CardPtr _cardNotPlayed;
    std::shared_ptr<engine::Template> _cardPrefab;
    ObjectPooling<CardDisplay> _cardPlayer;
    ObjectPooling<CardDisplay> _cardRival;
    engine::Ref<engine::Object> _cardsContainer;
    engine::Ref<engine::Object> _cardNotPlayedDestination;
    engine::Ref<engine::Object> _footerContainer;
    engine::Ref<engine::Object> _playerTarget;
    engine::Ref<engine::Object> _rivalTarget;

    std::vector<engine::Ref<CardDisplay>> footerCards;
    /// The single card in flight.
    engine::Ref<CardDisplay> _cardDisplay;
    CardList _cardNotPlayedDisplay;
    std::vector<engine::Ref<CardDisplay>> _cardDisplayPool;
    int _indexesInUse = 0;
};
