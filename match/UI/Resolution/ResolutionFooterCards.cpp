/*
 * Builds one view for each card on a side's board and spreads them as a fan, then moves the
 * playing card out of it and back. OnEnable rebuilds the fan before it subscribes, so the event
 * handlers find the views in place. OnCardPlay saves the pose of the view it moves, and StepBack
 * returns that view to it when the next card of this side plays or an actor's resolution ends.
 * Only one saved pose exists, so the order of those two steps matters.
 */
#include "match/UI/Resolution/ResolutionFooterCards.h"

#include <algorithm>

#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/Canvas.h"
#include "match/Cards/CardsManager.h"
#include "match/UI/Cards/CardDisplay.h"

using engine::Object;
using engine::Tween;

void ResolutionFooterCards::Describe(engine::Type<ResolutionFooterCards>& type) {
    using Self = ResolutionFooterCards;
    type.Field("player", &Self::player);
    type.Field("reverseOrder", &Self::reverseOrder);
    DescribeFan(type);
    type.Field("_cardSpawnPoint", &Self::_cardSpawnPoint).Required();
    type.Field("_usedCardColor", &Self::_usedCardColor);
    type.Field("_usedCardScale", &Self::_usedCardScale);
    type.Field("_usedCardRotation", &Self::_usedCardRotation);
    type.Field("_usedCardOffset", &Self::_usedCardOffset);
    type.Field("_usedCardAnimationLength", &Self::_usedCardAnimationLength).Min(0);
    type.Field("_usedCardLean", &Self::_usedCardLean);
    type.Field("_cardPrefab", &Self::_cardPrefab).Required();
    type.Field("_cardsContainer", &Self::_cardsContainer).Required();
}

void ResolutionFooterCards::OnEnable() {
    CardList board = CardsManager::Instance->ZonesOf(player).board;
    // Reverses the local copy, so the board itself keeps its order.
    if (reverseOrder) std::reverse(board.begin(), board.end());
    SetCards(board);

    Listen(GameEvents::PlayCard, &ResolutionFooterCards::OnCardPlay);
    Listen(GameEvents::ActorResolutionEnd, &ResolutionFooterCards::OnActorResolutionEnded);
    Listen(GameEvents::CardModified, &ResolutionFooterCards::OnCardModified);
}

// Cards are added without a layout of their own, then the fan is spread and the canvas updated
// once for all of them.
void ResolutionFooterCards::SetCards(const CardList& cards) {
    ClearPlayerHand();
    for (const CardPtr& card : cards) AddCard(card, false, false);
    RepositionCards(false);
    engine::Canvas::ForceUpdate();
}

// The card must not be null, as its name is read. The view starts at the spawn point and stays
// there until a reposition, which the caller must run if forceReposition is false.
void ResolutionFooterCards::AddCard(const CardPtr& cardBase, bool forceUpdate, bool forceReposition) {
    auto& view = engine::Instantiate<CardDisplay>(_cardPrefab, _cardsContainer.Get());
    view.Owner().SetWorldPosition(_cardSpawnPoint->WorldPosition());
    view.Owner().SetName(cardBase->cardName + "_Resolution");
    view.DisplayCard(cardBase);
    _cardInstances.emplace_back(view);

    if (forceReposition) RepositionCards(false);
    if (forceUpdate) engine::Canvas::ForceUpdate();
}

// Clears every child of the container, not just the views in _cardInstances. They go at once
// because SetCards fills and fans out the same container straight away.
void ResolutionFooterCards::ClearPlayerHand() {
    for (Object* view : _cardsContainer->Children()) view->DestroyNow();
    _cardInstances.clear();
}

void ResolutionFooterCards::RepositionCards(bool immediate) {
    const auto spacing = [](const Object& child, int index, int count) -> std::optional<float> {
        // A child without a CardDisplay gets no spacing value.
        if (!child.Get<CardDisplay>()) return std::nullopt;
        return Spread(index, count);
    };
    FanOut(*this, *_cardsContainer, spacing, immediate);
}

engine::Ref<CardDisplay> ResolutionFooterCards::GetCurrentCard(const CardPtr& card) const {
    return CardDisplay::Find(_cardInstances, card);
}

void ResolutionFooterCards::OnCardPlay(const CardPtr& card, PlayerType side) {
    if (side != player) return;
    // Must come before the saved pose is overwritten, since that pose still belongs to the
    // previous card.
    StepBack();

    lastCardAnimated = GetCurrentCard(card);
    // If the card has no view here, nothing steps out, and the next StepBack has nothing to move.
    if (!lastCardAnimated) return;
    const Object& view = lastCardAnimated->Owner();
    lastCardScale = view.scale.x;
    lastCardPosition = view.AnchoredPosition();
    lastCardRotation = view.EulerAngles();
    lastCardAnimated->SetCardColor(_usedCardColor);
    AnimateCard(*lastCardAnimated, lastCardPosition + _usedCardOffset, _usedCardScale, _usedCardRotation);
}

// Runs at the end of either side's resolution. The saved pose is kept, so a repeated call just
// aims at the same place again.
void ResolutionFooterCards::StepBack() {
    if (lastCardAnimated) AnimateCard(*lastCardAnimated, lastCardPosition, lastCardScale, lastCardRotation);
}

void ResolutionFooterCards::AnimateCard(CardDisplay& cardDisplay, engine::Vec2 position, float size,
                                        std::optional<engine::Vec3> rotation) const {
    Object& view = cardDisplay.Owner();
    Tween::MoveAnchored(view, position, _usedCardAnimationLength);
    Tween::Scale(view, engine::Vec3(size), _usedCardAnimationLength).SetEase(_usedCardLean);
    // Without a rotation the view keeps the angle it has.
    if (rotation) Tween::Rotate(view, *rotation, _usedCardAnimationLength);
}

void ResolutionFooterCards::OnCardModified(const CardPtr& card, CardVariableAttributes, CardModifyType, int) {
    // Does not stop at the first match, so each view that shows the card is redrawn.
    for (const auto& view : _cardInstances) {
        if (view->Shows(card)) view->DisplayCard(card);
    }
}
