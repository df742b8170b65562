#pragma once

#include "core/Events/GameEvents.h"
#include "engine/scene/Behaviour.h"
#include "match/Cards/CardList.h"

namespace engine {
class BoxCollider2D;
class CanvasGroup;
}  // namespace engine

class CardDisplay;

/// The view of a card in the player's hand or on the player's board. A card in the hand that the player cannot pay
/// for looks out of reach.
class CardPlayerHand final : public engine::Behaviour {
public:
    static void Describe(engine::Type<CardPlayerHand>& type);

    /// It lies on the board, or is being dragged from there.
    bool IsPlaced = false;
    bool IsBeingDragged = false;

    const CardPtr& Scriptable() const { return _scriptable; }
    void SetScriptable(CardPtr card);

    CardDisplay& CardVisuals() const;
    // Not called by the game; kept on purpose.
    engine::Transform& RectTransform() const { return Owner(); }
    engine::BoxCollider2D& BoxCollider() const;

    /// Whether a match is in its play moment.
    static bool ReadyToUse();
    /// A placed card can always be taken back; any other has to be affordable.
    bool CanSelectCard() const;
    /// Asks the zones to place the card, or to take it back.
    void SelectCard();

private:
    void OnEnable() override;
    void OnLateFrame() override;
    void OnEnergyUpdate(int energy, PlayerType side);
    void OnCardModified(const CardPtr& card, CardVariableAttributes attribute, CardModifyType type, int value);
    void ShowWhetherAffordable();

    /// Switched on while the card cannot be paid for.
    engine::Ref<engine::CanvasGroup> _unaffordable;
    CardPtr _scriptable;
    bool _hasEnergyChanged = false;
};
