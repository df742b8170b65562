#pragma once

#include <string_view>

#include "core/Events/GameEvents.h"
#include "engine/base/Event.h"
#include "engine/data/Asset.h"
#include "match/Cards/CardScriptable.h"

/// A side, as the caster sees it.
enum class CardEffectTarget { Self, Rival };
/// A pile, as the caster sees it.
enum class CardSourceOrTarget { Own_Hand, Own_Deck, Own_Discard, Rival_Hand, Rival_Deck, Rival_Discard };

/// How an effect holds on to a card: without owning it, since the card owns the effect.
using CardRef = engine::Ref<CardScriptable>;

inline bool operator==(const CardPtr& card, const CardRef& other) {
    return card.get() == other.Get();
}

/// A piece of card behaviour. Its described fields are its tuning; each card in play has copies of its own, so the
/// other members are the state of that one card. The caster is the side whose card carries the effect.
class CardEffect : public engine::Asset {
public:
    static constexpr std::string_view CARD_EFFECT_MENU = "Card Effects";

    /// `card` is null when the effect runs for a side that placed nothing.
    virtual void ExecutePlayerEffect(const CardPtr& card);
    virtual void ExecuteBotEffect(const CardPtr& card);
    /// The player took the card back from the board. The rival never does.
    virtual void RevertPlayerEffect(const CardPtr& card);

    /// The match has ended or was left: detaches whatever is still attached.
    virtual void ForgetMatch();
    /// False for the effects that can run for a side that placed nothing.
    virtual bool NeedsItsCard() const { return true; }
    /// True for an effect that sets its card's cost by itself.
    virtual bool SetsItsCardsCost() const { return false; }
    /// A card whose cost one of its own effects sets is kept apart from the energy modifiers of other cards, which
    /// would not change what it costs and would only change its hype.
    static bool HasCostOfItsOwn(const CardScriptable& card);
    static CardList CostsOfTheirOwnLeftOut(CardList cards);

    static bool isBuff(CardModifyType type) { return type == CardModifyType::Buff; }

protected:
    virtual void ExecuteEffect(const CardRef& card, bool isPlayer);
    virtual void RevertEffect(const CardRef& card, bool isPlayer);

    static void AddHype(CardScriptable& card, int amount);
    static void RemoveHype(CardScriptable& card, int amount);
    /// Answers by how much the cost fell, which is less than `amount` for a card that cost less.
    static int AddDiscount(CardScriptable& card, int amount);
    static void RemoveDiscount(CardScriptable& card, int amount);
    /// A discount for good, no larger than the cost: none is kept in reserve, so that a later surcharge counts in full.
    static void AddLastingDiscount(CardScriptable& card, int amount);
    /// False when the modifier would lower a number that is 0 already, or would land on a cost of the card's own.
    static bool WouldShow(const CardScriptable& card, CardVariableAttributes attribute, CardModifyType kind);

    /// A handler attached twice runs twice.
    template <class... Args, class Self, class Method>
    void Attach(engine::Event<Args...>& event, Method Self::*handler) {
        _attached.Add(event, static_cast<Self*>(this), handler);
    }
    /// Undoes one `Attach` of each handler that is attached: what an effect attached in one go, it detaches in one go.
    void DetachAll() { _attached.RemoveOneOfEach(); }

private:
    engine::Subscriptions _attached;
};
