#pragma once

#include <memory>
#include <vector>

#include "match/Cards/CardType.h"

class CardScriptable;

using CardPtr = std::shared_ptr<CardScriptable>;
/// Lists tell cards apart by object, so two copies of one kind are two cards.
using CardList = std::vector<CardPtr>;

int Count(const CardList& cards);
bool Contains(const CardList& cards, const CardScriptable* card);
/// Removes the first entry that is `card`, and answers whether there was one.
bool Remove(CardList& cards, const CardScriptable* card);
CardList OfType(CardList cards, CardType type);
/// The card at a random position. Null for an empty list.
CardPtr PickAtRandom(const CardList& cards);
/// The first of the dearest cards. Null for an empty list.
CardPtr Dearest(const CardList& cards);
