#pragma once

#include <memory>
#include <vector>

#include "core/Events/GameEvents.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "match/Cards/CardViews.h"
#include "match/UI/Cards/CardFan.h"

namespace engine {
class AudioClip;
class Canvas;
class ScrollRect;
class Template;
}  // namespace engine
namespace Kestrin {
class UIState;
}

class BoardAddCard;
class CardPlayerHand;

/// The player's side of the table: a view for each card in the hand and on the board, and the taps and drags on them.
/// It never changes the zones itself. A drop selects the card, and `CardsManager` calls back.
///
/// The two containers' children are the only record of where a view is. A dragged view is in neither.
class PlayerHandController final : public engine::Singleton<PlayerHandController>, public IHandView, public CardFan {
public:
    using View = engine::Ref<CardPlayerHand>;

    /// The distance along the fan between the cards of a small hand, where there is room for it.
    float interCardPercentDistance = 0.05f;
    float boardAnimationLength = 1;
    /// A press becomes a drag when it has moved farther than this, or has lasted `dragDelay`.
    int maxClickDistance = 100;
    float dragDelay = 0.2f;
    /// The card detail, which a tap opens.
    std::shared_ptr<Kestrin::UIState> State;
    /// Raised when a card is dropped on the board that the player cannot pay for, and goes back to the hand.
    engine::Event<CardPtr> onDropRefused;

    static void Describe(engine::Type<PlayerHandController>& type);

    void AddCard(const CardPtr& cardBase, bool forceUpdate, bool forceReposition) override;
    void RemoveCardFromPlayerHand(const CardPtr& card) override;
    void ClearPlayerHand() override;
    void RepositionCards(bool immediate) override;
    void RefreshLayout() override;
    float CardAnimationLength() const override { return cardAnimationLength; }
    void PlaceCard() override;
    bool CanReturnCard(const CardPtr& card) const override;
    void ClearPlayerBoard() override;

    /// From left to right.
    std::vector<View> GetHandCards() const;
    std::vector<View> GetBoardCards() const;
    // Not called by the game; kept on purpose.
    bool IsCardInHand(const CardPtr& card) const;
    // Not called by the game; kept on purpose.
    bool IsCardPlaced(const CardPtr& card) const;

    bool isDraggingCard() const { return static_cast<bool>(_lastDraggedCard); }
    // Not called by the game; kept on purpose.
    /// While it is set, every press is a tap.
    bool cardDragBlocked() const { return _cardDragBlocked; }
    void setCardDragBlocked(bool blocked);
    /// Shows or hides the whole table, where `Component::SetEnabled` only stops this component.
    void SetEnabled(bool enabled);

    // Not called by the game; kept on purpose.
    /// Scrolls the board back to its first card.
    engine::Routine ForceRebuildBoard();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void OnRoundTimerComplete();
    void OnPlayerCardTap();
    void OnCardDetailClose();
    void CloseCardDetail();

    void BeginPress();
    void FollowPress();
    void StartDrag(CardPlayerHand& view);
    void FollowDrag();
    void EndDrag(bool dropped);
    void ReturnToHand(CardPlayerHand& view);
    void FinishDrag(CardPlacement placement);
    void AbandonGesture();
    bool IsInDropArea(engine::Vec2 point) const;

    /// The views that stand for the hand's or the board's cards, also one that is being dragged from there.
    std::vector<View> ViewsOf(CardPlacement zone) const;
    void DestroyView(CardPlayerHand& view);
    void MoveToBoard(CardPlayerHand& view);
    engine::Routine ScrollBoardToEnd();

    std::shared_ptr<engine::AudioClip> _tapCard;
    std::shared_ptr<engine::AudioClip> _holdCard;
    engine::Ref<engine::Object> _cardSpawnPoint;
    std::shared_ptr<engine::Template> _cardPrefab;
    engine::Ref<engine::Object> _board;
    engine::Ref<engine::Object> _handContainer;
    /// Its last child is no card; the placed cards lie before it.
    engine::Ref<engine::Object> _boardContainer;
    engine::Ref<BoardAddCard> _boardAddCard;
    /// The drop area.
    engine::Ref<engine::Object> _boardRectTransform;
    engine::Ref<engine::ScrollRect> _boardScroll;
    engine::Ref<engine::Canvas> _rootCanvas;
    engine::Tween _boardTween;

    bool _cardDragBlocked = false;
    bool _isDetailOpen = false;

    /// The view under a press that is not yet a tap or a drag.
    View _cardToDrag;
    engine::Vec2 _initialClickPosition{0};
    double _dragTime = 0;

    View _lastDraggedCard;
    engine::Vec2 _screenDragPosition{0};
    /// Where in the hand a view dragged from there goes back to.
    int _lastSiblingIndex = 0;
    bool _isAboveAddCard = false;
    bool _isDroppingCard = false;
    /// The dropped view, while the zones decide about its card.
    View _selectedCard;
};
