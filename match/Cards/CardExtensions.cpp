/*
 * Maps a card type to the colour the card database has published for it.
 */
#include "match/Cards/CardExtensions.h"

#include "match/Cards/CardScriptable.h"
#include "match/Cards/CardsDatabase.h"

// Charge has no case of its own and so gets the grey fallback, as does a value outside the enum.
// Unlike the other colours, grey does not depend on the database.
engine::Color CardExtensions::GetColor(CardType type) {
    constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
    switch (type) {
        case CardType::HypeOnly: return CardsDatabase::HypeOnlyCardColor;
        case CardType::Buff: return CardsDatabase::BuffCardColor;
        case CardType::Debuff: return CardsDatabase::DebuffCardColor;
        case CardType::Blocking: return CardsDatabase::BlockingCardColor;
        case CardType::Special: return CardsDatabase::SpecialCardColor;
        default: return kGrey;
    }
}

engine::Color CardExtensions::GetColor(const CardScriptable& card) {
    return GetColor(card.type);
}
