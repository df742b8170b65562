#pragma once

#include <optional>

#include "engine/base/Ref.h"
#include "engine/tasks/Routine.h"
#include "match/Cards/CardList.h"

/// What the card zones need of whatever shows the player's hand and board.
class IHandView {
public:
    virtual ~IHandView() = default;

    virtual void AddCard(const CardPtr& cardBase, bool forceUpdate, bool forceReposition) = 0;
    virtual void RemoveCardFromPlayerHand(const CardPtr& card) = 0;
    virtual void ClearPlayerHand() = 0;
    virtual void RepositionCards(bool immediate) = 0;
    /// Brings the layout up to date after several cards were added.
    virtual void RefreshLayout() = 0;
    /// How long a drawn card takes to reach its place.
    virtual float CardAnimationLength() const = 0;

    /// The card that the player selected has been paid for.
    virtual void PlaceCard() = 0;
    /// Whether selecting `card` now means taking it back from the board.
    virtual bool CanReturnCard(const CardPtr& card) const = 0;
    virtual void ClearPlayerBoard() = 0;
};

/// What the card zones need of whatever shows each card as it resolves.
class IResolutionView {
public:
    virtual ~IResolutionView() = default;

    /// `card` is null for an empty board. The resolution goes on when the routine has ended.
    virtual engine::Routine AnimateSingleCard(bool isPlayer, CardPtr card, std::optional<float> holdTime) = 0;
};

/// Where a component offers itself as a `View`. The slot is empty again once the component is destroyed.
template <class View>
class ViewSlot {
public:
    template <engine::IsTracked T>
    void Set(T* view) {
        _view = view;
        _lifetime = view->GetLifetime();
    }

    explicit operator bool() const { return _view && !_lifetime.IsOver(); }
    View* operator->() const { return _view; }

private:
    View* _view = nullptr;
    engine::Lifetime _lifetime;
};
