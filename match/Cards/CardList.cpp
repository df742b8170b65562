/*
 * Small helpers for searching, filtering and picking from lists of cards. Searches compare object
 * addresses, not kinds.
 */
#include "match/Cards/CardList.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "match/Cards/CardScriptable.h"

int Count(const CardList& cards) {
    return static_cast<int>(cards.size());
}

bool Contains(const CardList& cards, const CardScriptable* card) {
    return std::ranges::find(cards, card, &CardPtr::get) != cards.end();
}

// The remaining cards keep their order.
bool Remove(CardList& cards, const CardScriptable* card) {
    const auto entry = std::ranges::find(cards, card, &CardPtr::get);
    if (entry == cards.end()) return false;
    cards.erase(entry);
    return true;
}

// The list is taken by value, so the caller's own list is left whole. Entries must not be null.
CardList OfType(CardList cards, CardType type) {
    std::erase_if(cards, [type](const CardPtr& card) { return card->type != type; });
    return cards;
}

CardPtr PickAtRandom(const CardList& cards) {
    return cards.empty() ? nullptr : cards[engine::Random::Range(0, Count(cards))];
}

// Compares current costs, modifiers included; of costs 3, 5 and 5 the second card is picked.
CardPtr Dearest(const CardList& cards) {
    return cards.empty() ? nullptr : *std::ranges::max_element(cards, {}, &CardScriptable::energyCost);
}
