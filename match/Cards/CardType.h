/*
 * Card types, in the order CompareSemanticOrder gives cards of equal cost.
 */
#pragma once

enum class CardType { HypeOnly, Buff, Debuff, Charge, Blocking, Special };
