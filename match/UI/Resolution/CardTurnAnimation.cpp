/*
 * Flies resolving cards between a side's footer or performer and the middle of the cards layer,
 * and raises the events that mark each stage. For a single card, one DoCardAnimation picks the
 * view and the end points, and the other runs the tweens and the flag triggers. _cardDisplay
 * carries the view from the reveal to its hide, whichever side is playing, so a reveal must come
 * first and two single flights must not overlap. AnimateMultipleCards does the same for a whole
 * board, with a list of views that it keeps for reuse.
 */
#include "match/UI/Resolution/CardTurnAnimation.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "engine/world/camera/Camera.h"
#include "match/Cards/CardsManager.h"

using engine::GameSeconds;
using engine::Object;
using engine::Routine;
using engine::Tween;
using engine::Vec2;
using engine::Vec3;

namespace {

/// A footer view stands on its pivot; the flight starts nearer its middle.
constexpr Vec2 kAboveFooterCard{0, 100};

PlayerType SideOf(bool isPlayer) {
    return isPlayer ? PlayerType::Player : PlayerType::Rival;
}

// Anchoring at {0, 0} makes anchored positions count from the layer's corner, as the two Calculate
// methods do. The zero scale keeps the view unseen until the reveal tween grows it.
void PrepareForFlight(Object& view) {
    view.SetAnchor({0, 0});
    view.pivot = CardTurnAnimation::CardPivot;
    view.scale = Vec3(0);
}

}  // namespace

void CardTurnAnimation::Describe(engine::Type<CardTurnAnimation>& type) {
    using Self = CardTurnAnimation;
    type.Field("revealTime", &Self::revealTime).Min(0);
    type.Field("hideTime", &Self::hideTime).Min(0);
    type.Field("hideFlagTime", &Self::hideFlagTime).Min(0);
    type.Field("holdPerCard", &Self::holdPerCard).Min(0);
    type.Field("minimumHoldTime", &Self::minimumHoldTime).Min(0);
    type.Field("minimumHoldTimeNoCard", &Self::minimumHoldTimeNoCard).Min(0);
    type.Field("_cardAnimationOverlap", &Self::_cardAnimationOverlap).Min(0).Max(1);
    type.Field("revealCardMovementEase", &Self::revealCardMovementEase);
    type.Field("revealCardScaleEase", &Self::revealCardScaleEase);
    type.Field("hideCardMovementEase", &Self::hideCardMovementEase);
    type.Field("hideCardScaleEase", &Self::hideCardScaleEase);
    type.Field("_cardNotPlayed", &Self::_cardNotPlayed);
    type.Field("_cardPrefab", &Self::_cardPrefab);
    type.Field("_cardPlayer", &Self::_cardPlayer);
    type.Field("_cardRival", &Self::_cardRival);
    // The required references are used without a null check. The two targets below may stay empty,
    // because OnEnable looks them up.
    type.Field("_cardsContainer", &Self::_cardsContainer).Required();
    type.Field("_cardNotPlayedDestination", &Self::_cardNotPlayedDestination).Required();
    type.Field("_footerContainer", &Self::_footerContainer).Required();
    type.Field("_playerTarget", &Self::_playerTarget);
    type.Field("_rivalTarget", &Self::_rivalTarget);
}

void CardTurnAnimation::OnCreate() {
    // Only the instance that claims the singleton becomes the resolution view; a second one stops
    // here and leaves the first in place.
    if (!ClaimInstance()) return;
    _cardNotPlayedDisplay = {_cardNotPlayed};
    CardsManager::ResolutionView.Set(this);
}

void CardTurnAnimation::OnEnable() {
    // A target that is already set is kept, so the search by path only fills gaps.
    if (!_playerTarget) _playerTarget = FindPlayerTarget(PlayerType::Player);
    if (!_rivalTarget) _rivalTarget = FindPlayerTarget(PlayerType::Rival);
    // The old views are dropped at once, so until the frame ends no footer card is found and a
    // flight starts from the performer instead.
    footerCards.clear();
    Run(SetFooterCardsAfterFrame());
    _cardPlayer.Setup(_cardsContainer.Get());
    _cardRival.Setup(_cardsContainer.Get());
}

// The footers make their views when they are enabled, which may be after this component.
Routine CardTurnAnimation::SetFooterCardsAfterFrame() {
    co_await engine::EndOfFrame();
    SetFooterCards();
}

void CardTurnAnimation::SetFooterCards() {
    footerCards = _footerContainer->GetAllInChildren<CardDisplay>();
}

engine::Ref<CardDisplay> CardTurnAnimation::GetFooterCard(const CardPtr& card) const {
    return CardDisplay::Find(footerCards, card);
}

Object* CardTurnAnimation::FindPlayerTarget(PlayerType player) {
    const std::string side = player == PlayerType::Rival ? "Rival" : "Player";
    return engine::Scenes::Find(side + "/" + std::string(ACTOR_TARGET_PATH));
}

ObjectPooling<CardDisplay>& CardTurnAnimation::GetCardDisplay(PlayerType player) {
    return player == PlayerType::Rival ? _cardRival : _cardPlayer;
}

void CardTurnAnimation::setCardAnimationOverlap(float value) {
    _cardAnimationOverlap = std::clamp(value, 0.0f, 1.0f);
}

float CardTurnAnimation::SingleAnimationHoldTime(const CardPtr& card) const {
    return card ? minimumHoldTime : minimumHoldTimeNoCard;
}

// Relies on _indexesInUse, which the last DoCardAnimations left at the number of cards shown. With
// the default times, three cards hold for max(1, 0.5 * 3) = 1.5 seconds, while one card gets the
// minimum of 1.
float CardTurnAnimation::MulipleAnimationHoldTime() const {
    return _indexesInUse == 0 ? 0 : std::max(minimumHoldTime, holdPerCard * static_cast<float>(_indexesInUse));
}

// Scales the viewport point by the layer's size: a performer seen at (0.25, 0.5) on a 1920 by 1080
// layer gives (480, 540). A missing target counts as the world origin, and without a main camera
// the result is the middle of the layer.
Vec2 CardTurnAnimation::CalculateActorTargetAnchor(bool isPlayer) const {
    const engine::Ref<Object>& target = isPlayer ? _playerTarget : _rivalTarget;
    const Vec3 position = target ? target->WorldPosition() : Vec3(0);
    const engine::Camera* camera = engine::Camera::Main();
    const Vec2 viewportPoint = camera ? Vec2(camera->WorldToViewportPoint(position)) : Vec2(0.5f);
    return viewportPoint * _cardsContainer->LocalRect().Size();
}

// Counts the card's place from the middle of the row, in card widths. With cards 200 wide, a row
// of three stands at -200, 0 and 200, a row of two at -100 and 100, and a lone card exactly in the
// middle.
Vec2 CardTurnAnimation::CalculateCardAnchor(const engine::Transform& rt, int cardIndex, int totalCards,
                                            Vec2 offset) const {
    const float fromMiddle = static_cast<float>(cardIndex) - static_cast<float>(totalCards - 1) / 2;
    return _cardsContainer->LocalRect().Size() / 2.0f + Vec2(fromMiddle * rt.LocalRect().Width(), 0) + offset;
}

Routine CardTurnAnimation::AnimateSingleCard(bool isPlayer, CardPtr card, std::optional<float> holdTime) {
    const PlayerType side = SideOf(isPlayer);
    const engine::Ref<CardDisplay> footerCard = GetFooterCard(card);
    // Worked out once, before the first wait, so the card flies back to the point it came from
    // even if the footer view moves meanwhile.
    const Vec2 start = footerCard ? Vec2(footerCard->Owner().WorldPosition()) + kAboveFooterCard
                                  : CalculateActorTargetAnchor(isPlayer);

    co_await DoCardAnimation(isPlayer, true, card, start);
    // Raised only after the card has landed; UIRoundResolutionScores starts its count on this
    // event.
    GameEvents::CardTurnAnimationVisible.Raise(side);
    GameEvents::PlayTrick.Raise(card, side);
    // A given holdTime wins even when it is 0; the default depends on whether there is a card.
    co_await GameSeconds(holdTime.value_or(SingleAnimationHoldTime(card)));
    co_await DoCardAnimation(isPlayer, false, card, start);
    GameEvents::CardTurnAnimationComplete.Raise(side);
    _cardDisplay = nullptr;
}

Routine CardTurnAnimation::AnimateSingleCard(bool isPlayer, bool isReveal, CardPtr card) {
    co_await DoCardAnimation(isPlayer, isReveal, card, CalculateActorTargetAnchor(isPlayer));
    if (isReveal) {
        GameEvents::CardTurnAnimationVisible.Raise(SideOf(isPlayer));
    } else {
        GameEvents::CardTurnAnimationComplete.Raise(SideOf(isPlayer));
        _cardDisplay = nullptr;
    }
}

Routine CardTurnAnimation::DoCardAnimation(bool isPlayer, bool isReveal, CardPtr card, Vec2 startAnchor) {
    ObjectPooling<CardDisplay>& pool = GetCardDisplay(SideOf(isPlayer));
    // Only a reveal takes a view from the pool. A hide goes on with the one the reveal left in
    // _cardDisplay.
    if (isReveal) _cardDisplay = pool.GetComponent();
    // The resolution must go on even with nothing to show it with.
    if (!_cardDisplay) co_return;
    Object& view = _cardDisplay->Owner();
    _cardDisplay->DisplayCard(card);

    if (isReveal) {
        PrepareForFlight(view);
        co_await DoCardAnimation(_cardDisplay, true, startAnchor, CalculateCardAnchor(view, 0, 1, pool.Offset()));
    } else {
        // With a card the view returns to its start; without one it leaves towards the separate
        // destination for a turn with no card.
        const Vec2 end = card ? startAnchor : Vec2(_cardNotPlayedDestination->WorldPosition());
        co_await DoCardAnimation(_cardDisplay, false, CalculateCardAnchor(view, 0, 1), end);
    }
}

Routine CardTurnAnimation::DoCardAnimation(engine::Ref<CardDisplay> card, bool isReveal, Vec2 startAnchor,
                                           Vec2 endAnchor) {
    if (!isReveal) {
        card->Animator()->SetTrigger(HideFlagTrigger);
        co_await GameSeconds(hideFlagTime);
        // The view may have been destroyed during the wait, so it is checked again before its
        // owner is used.
        if (!card) co_return;
    }

    const float seconds = isReveal ? revealTime : hideTime;
    Object& view = card->Owner();
    view.SetWorldPosition({startAnchor, 0});
    const Tween move =
        Tween::MoveAnchored(view, endAnchor, seconds).SetEase(isReveal ? revealCardMovementEase : hideCardMovementEase);
    // The flag opens only once the card has landed, and on the way out the view is hidden only
    // once it has arrived.
    move.OnComplete(card.Get(),
                    [card, isReveal] { isReveal ? card->Animator()->SetTrigger(ShowFlagTrigger) : card->HideCard(); });
    Tween::Scale(view, Vec3(isReveal ? 1 : 0), seconds).SetEase(isReveal ? revealCardScaleEase : hideCardScaleEase);
    co_await engine::Until([move] { return !move.IsRunning(); });
}

Routine CardTurnAnimation::AnimateMultipleCards(bool isPlayer) {
    co_await DoCardAnimations(isPlayer, true);
    GameEvents::CardTurnAnimationVisible.Raise(SideOf(isPlayer));
    co_await GameSeconds(MulipleAnimationHoldTime());
    co_await DoCardAnimations(isPlayer, false);
    GameEvents::CardTurnAnimationComplete.Raise(SideOf(isPlayer));
}

Routine CardTurnAnimation::DoCardAnimations(bool isPlayer, bool isReveal) {
    const CardList& board = CardsManager::Instance->ZonesOf(SideOf(isPlayer)).board;
    const bool isPlaceholder = board.empty();
    // A copy, so the row keeps its cards and its count through the waits below even if the board
    // changes. An empty board becomes a row of one placeholder.
    const CardList cards = isPlaceholder ? _cardNotPlayedDisplay : board;
    const Vec2 target = CalculateActorTargetAnchor(isPlayer);
    const Vec2 exit = isPlaceholder ? Vec2(_cardNotPlayedDestination->WorldPosition()) : target;

    // The counter is a member because its final value is needed afterwards, by the loop below and
    // by MulipleAnimationHoldTime. Each flight is awaited, so the cards move one after another.
    for (_indexesInUse = 0; _indexesInUse < Count(cards); ++_indexesInUse) {
        CardDisplay& view = RowView(_indexesInUse);
        view.DisplayCard(cards[_indexesInUse]);
        const Vec2 place = CalculateCardAnchor(view.Owner(), _indexesInUse, Count(cards));
        co_await DoCardAnimation(view, isReveal, isReveal ? target : place, isReveal ? place : exit);
    }
    // Views left from a longer row are hidden: after five cards, a row of three hides views 3 and
    // 4.
    for (int unused = _indexesInUse; unused < std::ssize(_cardDisplayPool); ++unused) RowView(unused).HideCard();
}

// Grows the list by one view when index equals its size, so callers must ask for indexes in rising
// order without gaps. Existing views are reused as they stand.
CardDisplay& CardTurnAnimation::RowView(int index) {
    if (index == std::ssize(_cardDisplayPool)) {
        _cardDisplayPool.emplace_back(engine::Instantiate<CardDisplay>(_cardPrefab, _cardsContainer.Get()));
        PrepareForFlight(_cardDisplayPool.back()->Owner());
    }
    return *_cardDisplayPool[index];
}

void CardTurnAnimation::HideCards() {
    for (const auto& view : _cardDisplayPool) view->HideCard();
}
