/*
 * Turns pointer input into taps and drags of card views between the hand's fan and the board.
 * `OnFrame` takes one step per frame: a press on a collider, a wait that becomes a tap or a drag,
 * then the drag until its release. A dragged view hangs under the root canvas, and its `IsPlaced`
 * flag still tells where it came from. `EndDrag` picks the zone, `SelectCard` announces the
 * change, and `PlaceCard` moves the view to the board. A tap opens the card detail, which blocks
 * drags until it closes.
 */
#include "match/UI/Hand/PlayerHandController.h"

#include <algorithm>

#include "core/Audio/AudioController.h"
#include "core/Settings/SettingsController.h"
#include "core/Utils/Utils.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/BoxCollider2D.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/Layout.h"
#include "kestrin/UIState/UIStateController.h"
#include "match/Cards/CardsManager.h"
#include "match/UI/Hand/BoardAddCard.h"
#include "match/UI/Hand/CardPlayerHand.h"

using engine::Object;
using engine::Vec2;
using Kestrin::UIStateController;
using View = PlayerHandController::View;

namespace {

/// A larger hand is spread over the whole fan.
constexpr int kSmallHand = 6;
/// A small hand closes up rather than take more of the fan than the next larger one does.
constexpr float kWidestSmallHand = kSmallHand / (kSmallHand + 2.0f);

// Compares the pointers, so a copy of the card is not found. Without a match the result is an
// empty reference, which callers must test.
View FindView(const std::vector<View>& views, const CardPtr& card) {
    const auto found = std::find_if(views.begin(), views.end(), [&](const View& v) { return v->Scriptable() == card; });
    return found == views.end() ? View() : *found;
}

// Undoes the fan's posture: the turn, the pivot at the bottom edge and the collider raised by half
// its height.
void StandUpright(CardPlayerHand& view) {
    view.Owner().rotation = engine::kNoRotation;
    view.Owner().pivot = Vec2(0.5f);
    view.BoxCollider().offset = Vec2(0);
}

bool IsButtonAt(Vec2 point) {
    const Object* hit = engine::EventSystem::ObjectAt(point);
    // The point may hit a part of a control, such as its label, so the parents are searched too.
    return hit && hit->GetInParents<engine::Selectable>();
}

}  // namespace

void PlayerHandController::Describe(engine::Type<PlayerHandController>& type) {
    using Self = PlayerHandController;
    type.Field("_tapCard", &Self::_tapCard);
    type.Field("_holdCard", &Self::_holdCard);
    DescribeFan(type);
    type.Field("interCardPercentDistance", &Self::interCardPercentDistance);
    type.Field("_cardSpawnPoint", &Self::_cardSpawnPoint).Required();
    type.Field("boardAnimationLength", &Self::boardAnimationLength).Min(0);
    type.Field("maxClickDistance", &Self::maxClickDistance).Min(0);
    type.Field("dragDelay", &Self::dragDelay).Min(0);
    type.Field("_cardPrefab", &Self::_cardPrefab).Required();
    type.Field("_board", &Self::_board).Required();
    type.Field("_handContainer", &Self::_handContainer).Required();
    type.Field("_boardContainer", &Self::_boardContainer).Required();
    type.Field("_boardAddCard", &Self::_boardAddCard).Required();
    type.Field("_boardRectTransform", &Self::_boardRectTransform).Required();
    type.Field("_boardScroll", &Self::_boardScroll).Required();
    type.Field("State", &Self::State).Required();
    type.Field("onDropRefused", &Self::onDropRefused);
}

void PlayerHandController::OnCreate() {
    if (ClaimInstance()) CardsManager::HandView.Set(this);
}

void PlayerHandController::OnEnable() {
    Listen(GameEvents::RoundTimerComplete, &PlayerHandController::OnRoundTimerComplete);
    Listen(GameEvents::PlayerCardTap, &PlayerHandController::OnPlayerCardTap);
    Listen(GameEvents::CardDetailClose, &PlayerHandController::OnCardDetailClose);
    _rootCanvas = Owner().GetInParents<engine::Canvas>();
    RepositionCards(true);
}

void PlayerHandController::OnStart() {
    ClearPlayerHand();
    ClearPlayerBoard();
    // The cards are added without a layout each, and the fan is laid out once after the last.
    for (const CardPtr& card : CardsManager::Instance->PlayerHand()) AddCard(card, false, false);
    RepositionCards(true);
    RefreshLayout();
}

// States outlast the scene, and the next match must not begin with the popup open.
void PlayerHandController::OnDestroy() {
    CloseCardDetail();
}

void PlayerHandController::SetEnabled(bool enabled) {
    // Blocking comes first, so that a drag under way is ended while the object is still active.
    setCardDragBlocked(!enabled);
    Owner().SetActive(enabled);
}

// The views

std::vector<View> PlayerHandController::GetHandCards() const {
    return _handContainer->GetAllInChildren<CardPlayerHand>(engine::Include::Inactive);
}

std::vector<View> PlayerHandController::GetBoardCards() const {
    return _boardContainer->GetAllInChildren<CardPlayerHand>(engine::Include::Inactive);
}

bool PlayerHandController::IsCardInHand(const CardPtr& card) const {
    // Only the container is searched, so a view that is being dragged counts as neither in the
    // hand nor placed.
    return static_cast<bool>(FindView(GetHandCards(), card));
}

bool PlayerHandController::IsCardPlaced(const CardPtr& card) const {
    return static_cast<bool>(FindView(GetBoardCards(), card));
}

std::vector<View> PlayerHandController::ViewsOf(CardPlacement zone) const {
    const bool isBoard = zone == CardPlacement::Board;
    std::vector<View> views = isBoard ? GetBoardCards() : GetHandCards();
    // The parent is checked because `_lastDraggedCard` stays set while `EndDrag` moves the view
    // into a container. Without the check the view would be listed twice.
    const bool isInTheAir = _lastDraggedCard && _lastDraggedCard->Owner().Parent() == &_rootCanvas->Owner();
    if (isInTheAir && _lastDraggedCard->IsPlaced == isBoard) views.push_back(_lastDraggedCard);
    return views;
}

void PlayerHandController::AddCard(const CardPtr& cardBase, bool forceUpdate, bool forceReposition) {
    // A card that an effect sends back to the hand must not stay on the board as well.
    if (const View placed = FindView(ViewsOf(CardPlacement::Board), cardBase)) DestroyView(*placed);

    auto& view = engine::Instantiate<CardPlayerHand>(_cardPrefab, _handContainer.Get());
    view.Owner().SetName(cardBase->Name());
    // The fan starts from where a view stands, so this comes before the layout to let the card fly
    // in from the spawn point.
    view.Owner().SetWorldPosition(_cardSpawnPoint->WorldPosition());
    view.SetScriptable(cardBase);
    if (forceReposition) RepositionCards(false);
    if (forceUpdate) RefreshLayout();
}

void PlayerHandController::RemoveCardFromPlayerHand(const CardPtr& card) {
    // The other views keep their places until the next `RepositionCards`.
    if (const View view = FindView(ViewsOf(CardPlacement::Hand), card)) DestroyView(*view);
}

void PlayerHandController::ClearPlayerHand() {
    for (const View& view : ViewsOf(CardPlacement::Hand)) DestroyView(*view);
}

void PlayerHandController::ClearPlayerBoard() {
    for (const View& view : ViewsOf(CardPlacement::Board)) DestroyView(*view);
}

// The view leaves the table at once but lives to the end of the frame, for the events that still name it.
void PlayerHandController::DestroyView(CardPlayerHand& view) {
    Object& object = view.Owner();
    // Keeps the place of a dragged card right: if it left index 3 and the view at index 1 goes, it
    // returns to index 2. The index has to be read before the view loses its parent.
    if (object.Parent() == _handContainer.Get() && object.SiblingIndex() < _lastSiblingIndex) --_lastSiblingIndex;
    object.SetActive(false);
    object.SetParent(nullptr);
    object.Destroy();

    if (_cardToDrag == &view) _cardToDrag = nullptr;
    // While `EndDrag` runs, it finishes the drag itself. A second finish would find no dragged
    // card to work on.
    if (_lastDraggedCard == &view && !_isDroppingCard) FinishDrag(CardPlacement::Hand);
}

void PlayerHandController::RepositionCards(bool immediate) {
    int viewsBefore = 0;
    const auto spacing = [&](Object& child, int index, int count) -> std::optional<float> {
        const CardPlayerHand* view = child.Get<CardPlayerHand>();
        if (!view) return std::nullopt;
        // In the fan a view stands on its pivot.
        view->BoxCollider().offset = {0, view->BoxCollider().size.y / 2};

        // Seven views stand from 1/8 to 7/8 and so take 0.75 of the fan, which is also the limit
        // for a small hand.
        if (count > kSmallHand) return Spread(index, count);
        const auto gaps = static_cast<float>(count - 1);
        // Six views have five gaps, so they stand at most 0.15 apart. A single view has no gap,
        // and the lower limit of 1 avoids a division by zero.
        const float distance = std::min(interCardPercentDistance, kWidestSmallHand / std::max(gaps, 1.0f));
        // Centres the hand on 0.5: four views at a distance of 0.1 stand at 0.35, 0.45, 0.55 and
        // 0.65.
        return 0.5f + (static_cast<float>(viewsBefore++) - gaps / 2) * distance;
    };
    FanOut(*this, *_handContainer, spacing, immediate);
}

void PlayerHandController::RefreshLayout() {
    engine::Canvas::ForceUpdate();
}

void PlayerHandController::PlaceCard() {
    // `EndDrag` sets `_selectedCard` around its call, which tells exactly which view was dropped.
    if (_selectedCard) return MoveToBoard(*_selectedCard);

    // The card was selected without a drop, so its view has yet to leave the hand.
    AbandonGesture();
    const CardList& board = CardsManager::Instance->PlayerTurnResolution();
    for (const View& view : GetHandCards()) {
        if (Contains(board, view->Scriptable().get())) MoveToBoard(*view);
    }
    RepositionCards(false);
}

void PlayerHandController::MoveToBoard(CardPlayerHand& view) {
    view.Owner().SetParent(_boardContainer.Get());
    // The empty slot has to stay last. With two cards, the slot and the new view there are four
    // children, so the view takes index 2 and the slot index 3.
    view.Owner().SetSiblingIndex(_boardContainer->ChildCount() - 2);
    view.IsPlaced = true;
    StandUpright(view);
    if (IsActiveAndEnabled()) Run(ScrollBoardToEnd());
}

engine::Routine PlayerHandController::ScrollBoardToEnd() {
    // Waits for the frame to end so that the layout can take in the new card. An earlier scroll is
    // then cancelled, or both would pull at the same position.
    co_await engine::EndOfFrame();
    _boardTween.Cancel();
    _boardTween = engine::Tween::Value(
        _board.Get(), _boardScroll->HorizontalNormalizedPosition(), 1, boardAnimationLength,
        [scroll = _boardScroll](float position) { scroll->SetHorizontalNormalizedPosition(position); });
}

engine::Routine PlayerHandController::ForceRebuildBoard() {
    _boardScroll->SetHorizontalNormalizedPosition(0);
    co_await engine::EndOfFrame();
    engine::Layout::Rebuild(*_boardRectTransform);
}

bool PlayerHandController::CanReturnCard(const CardPtr& card) const {
    // Holds from the start of a drag off the board until `ReturnToHand` clears the flag or the
    // drag is finished.
    return _lastDraggedCard && _lastDraggedCard->IsPlaced && _lastDraggedCard->Scriptable() == card;
}

// The pointer

void PlayerHandController::OnFrame() {
    // The state can be switched off elsewhere. This notices it, even behind the settings, and lets
    // cards be dragged again.
    if (_isDetailOpen && !UIStateController::Service->IsStateActive(State)) OnCardDetailClose();
    // A press or drag stays frozen behind the settings, and its next step finds out whether the
    // touch is still there.
    if (SettingsController::IsOpen) return;

    if (!CardPlayerHand::ReadyToUse()) {
        AbandonGesture();
        CloseCardDetail();
    } else if (_cardToDrag) {
        FollowPress();
    } else if (isDraggingCard()) {
        FollowDrag();
    } else if (Utils::GetClickStarted()) {
        BeginPress();
    }
}

void PlayerHandController::BeginPress() {
    const Vec2 pointer = Utils::GetInputPosition();
    // Views in motion cannot be picked up, which also keeps the fan from pulling at a view that is
    // being dragged.
    if (IsTweening()) return;
    // Colliders are hit through whatever covers them: a button, or a popup that has paused the match.
    if (IsButtonAt(pointer) || engine::Time::Scale() == 0) return;
    const engine::BoxCollider2D* hit = engine::BoxCollider2D::PointCast(pointer);
    if (!hit) return;

    // A collider without a card view leaves this empty, and no press begins.
    _cardToDrag = hit->Owner().Get<CardPlayerHand>();
    _initialClickPosition = _screenDragPosition = pointer;
    _dragTime = engine::Time::Now() + dragDelay;
}

void PlayerHandController::FollowPress() {
    const bool isReleased = Utils::GetClickEnded();
    // The touch was cancelled, or it ended behind the settings.
    if (!isReleased && !Utils::GetClickOngoing()) return AbandonGesture();

    const float distance = glm::distance(_initialClickPosition, Utils::GetInputPosition());
    // Holding for `dragDelay` or moving beyond `maxClickDistance` makes a drag. With 0.2 seconds
    // and 10 units, a release after 0.1 seconds and 4 units is a tap, while a move of 12 units
    // drags at once. While drags are blocked, only a tap can come of it.
    const bool isDrag =
        !_cardDragBlocked && (engine::Time::Now() >= _dragTime || distance > static_cast<float>(maxClickDistance));
    if (!isDrag && !isReleased) return;

    // The press is cleared before any event goes out, so that listeners find none under way.
    const View view = std::exchange(_cardToDrag, nullptr);
    if (isDrag) {
        AudioController::Instance().Play(_tapCard, AudioController::SoundType::SoundEffect2D);
        AudioController::Instance().Play(_holdCard, AudioController::SoundType::SoundEffect2D);
        StartDrag(*view);
        // A quick flick can start and end in one frame. The next frame would no longer see the
        // release and would treat the touch as lost. `StartDrag` may also have refused the card.
        if (isReleased && isDraggingCard()) FollowDrag();
    } else {
        // The detail popup reads the selection when it hears the tap, so it is set first.
        CardsManager::SelectedCard = view->Scriptable();
        // The event names the zone opposite to the one the card lies in, unlike the drag events,
        // which name the card's own zone.
        GameEvents::PlayerCardTap.Raise(view, view->IsPlaced ? CardPlacement::Hand : CardPlacement::Board);
    }
}

void PlayerHandController::StartDrag(CardPlayerHand& view) {
    Object& object = view.Owner();
    if (view.IsPlaced) {
        // Only the last card on the board can be taken, the one just before the empty slot: with
        // three cards and the slot, index 2. The press must also lie inside the board's rectangle.
        const bool isLast = object.SiblingIndex() == _boardContainer->ChildCount() - 2;
        if (!isLast || !IsInDropArea(_initialClickPosition)) return;
    } else {
        // Read before the view changes its parent, since a refused or abandoned card goes back to
        // this index.
        _lastSiblingIndex = object.SiblingIndex();
        StandUpright(view);
    }

    _lastDraggedCard = view;
    view.IsBeingDragged = true;
    // The board must not scroll along with the card. `FinishDrag` switches it on again.
    _boardScroll->SetEnabled(false);
    object.SetParent(&_rootCanvas->Owner());
    object.SetWorldPosition({_screenDragPosition, 0});
    // The hand closes the gap. A card from the board leaves the fan as it is.
    if (!view.IsPlaced) RepositionCards(false);
    GameEvents::PlayerCardDragStart.Raise(view, view.IsPlaced ? CardPlacement::Board : CardPlacement::Hand);
}

void PlayerHandController::FollowDrag() {
    const bool isReleased = Utils::GetClickEnded();
    // A lost touch has no position of its own, so the last known one decides. A card from the hand
    // then goes back, while one from the board may stay there if it hangs over it.
    const bool isLost = !isReleased && !Utils::GetClickOngoing();
    if (!isLost) _screenDragPosition = Utils::GetInputPosition();
    _lastDraggedCard->Owner().SetWorldPosition({_screenDragPosition, 0});
    _isAboveAddCard = _lastDraggedCard->CanSelectCard() && IsInDropArea(_screenDragPosition);
    _boardAddCard->SetHighlight(_isAboveAddCard);

    // A touch that was cancelled, or that ended behind the settings, plays no card.
    if (isReleased || isLost) EndDrag(isReleased || _lastDraggedCard->IsPlaced);
}

// With `dropped` false the card goes to the hand wherever it hangs, even if it came from the
// board.
void PlayerHandController::EndDrag(bool dropped) {
    CardPlayerHand& view = *_lastDraggedCard;
    // The events raised below can lead back to `AbandonGesture` or `DestroyView`, which must not
    // end this drag again.
    _isDroppingCard = true;
    const bool endsOnBoard = dropped && _isAboveAddCard;
    // Over the board, only the cost keeps a card from being played.
    const bool isRefused = dropped && !endsOnBoard && !view.IsPlaced && IsInDropArea(_screenDragPosition);
    const CardPtr card = view.Scriptable();
    if (endsOnBoard) {
        _selectedCard = view;
        // A card dropped back on the board was never taken off it, so only its view moves. A card
        // from the hand has to be selected first.
        view.IsPlaced ? PlaceCard() : view.SelectCard();
        _selectedCard = nullptr;
    } else {
        ReturnToHand(view);
    }
    FinishDrag(endsOnBoard ? CardPlacement::Board : CardPlacement::Hand);
    // Comes after the drag is finished, so listeners find the table at rest.
    if (isRefused) onDropRefused.Raise(card);
    _isDroppingCard = false;
}

void PlayerHandController::ReturnToHand(CardPlayerHand& view) {
    // Keeping the world position lets the fan carry the view home from where it was let go.
    view.Owner().SetParent(_handContainer.Get(), engine::Keep::World);
    if (view.IsPlaced) {
        // The zones ask `CanReturnCard`, which needs the view still dragged and placed.
        view.SelectCard();
        view.IsPlaced = false;
    } else {
        view.Owner().SetSiblingIndex(_lastSiblingIndex);
    }
    RepositionCards(false);
}

void PlayerHandController::FinishDrag(CardPlacement placement) {
    // Needs a dragged card. The reference is cleared first, so whoever hears the event finds no
    // drag under way.
    const View view = std::exchange(_lastDraggedCard, nullptr);
    view->IsBeingDragged = false;
    // At zero, `DestroyView` has nothing to count down, since no index is lower.
    _lastSiblingIndex = 0;
    _isAboveAddCard = false;
    _boardAddCard->SetHighlight(false);
    _boardScroll->SetEnabled(true);
    GameEvents::PlayerCardDragEnd.Raise(view, placement);
}

void PlayerHandController::AbandonGesture() {
    _cardToDrag = nullptr;
    if (isDraggingCard() && !_isDroppingCard) EndDrag(false);
}

bool PlayerHandController::IsInDropArea(Vec2 point) const {
    const Object& area = *_boardRectTransform;
    // A board that is switched off takes no drop.
    return area.IsActiveInHierarchy() && area.LocalRect().Contains(area.ToLocal({point, 0}));
}

void PlayerHandController::setCardDragBlocked(bool blocked) {
    const bool wasBlocked = std::exchange(_cardDragBlocked, blocked);
    if (blocked && isDraggingCard()) AbandonGesture();
    // A press begun while drags were blocked may have outlasted its delay and would turn into a
    // drag at once.
    if (wasBlocked && !blocked) _cardToDrag = nullptr;
}

void PlayerHandController::OnRoundTimerComplete() {
    AbandonGesture();
    _boardScroll->SetEnabled(true);
}

// The card detail

void PlayerHandController::OnPlayerCardTap() {
    _cardDragBlocked = true;
    // Tells `OnFrame` to watch the state and `CloseCardDetail` that there is something to close.
    _isDetailOpen = true;
    UIStateController::Service->SetState(State, true);
}

void PlayerHandController::OnCardDetailClose() {
    _cardDragBlocked = false;
    CloseCardDetail();
}

void PlayerHandController::CloseCardDetail() {
    // The flag is cleared before the state changes, so a repeated or nested call ends here.
    // `OnFrame` relies on this when it calls in each frame outside the play moment.
    if (!std::exchange(_isDetailOpen, false)) return;
    _cardDragBlocked = false;
    // Switching a state off takes its whole group along, and with it whatever has replaced the detail.
    const auto& states = UIStateController::Service;
    if (states && states->IsStateActive(State)) states->SetState(State, false);
}
