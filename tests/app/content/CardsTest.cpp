/*
 * Checks the shipped cards and decks against each other and against the rules the match relies on.
 * The table of slots drives much of it: EffectsOf walks it to collect a card's effects, and one
 * test compares it with the effects really in use. Cards are mostly compared by name as multisets,
 * which ignores order but notices a card that turns up twice. Further tests go through the
 * languages for clashing names and texts too long for the card.
 */
#include <map>
#include <set>

#include "core/Localize/TextLocalization.h"
#include "engine/base/Strings.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "game/Store/RandomCardPriceScriptable.h"
#include "match/Campaign/Bot.h"
#include "match/Cards/CardEffects/GenerateCard.h"
#include "match/Cards/CardEffects/GenerateCardWithCombination.h"
#include "match/Cards/CardScriptable.h"
#include "match/Cards/DeckScriptable.h"
#include "match/Cards/DecksConfigScriptable.h"
#include "match/Characters/PlayableCharacterList.h"
#include "tests/app/content/ContentTest.h"
#include "tests/balance/Simulation.h"

namespace {

using namespace engine;
using namespace testing;
using Slot = CardScriptable::EffectSlot;

/// The effects that work in each slot. Only what can be undone may act on placement, since the card may be taken back.
const std::pair<Slot, std::string_view> kFits[] = {
    {&CardScriptable::onPlacement,
     "CheckRivalHandAndAddHype ModifyEnergy ModifyHandRandom NextCardHypeSum NextCardMultipler NextCardReduceStamina "
     "ModifyCardsByType ModifyHypeByStamina ModifyHypeScore ModifyHypeScoreWithCombination "
     "GainStaminaSpendingSpecificStamina ReduceCostSpendingSpecificStamina"},
    {&CardScriptable::onTurnResolutionStart, "DiscardAllCardsAndGiveHype ModifyHypeScoreByType NoHypeAddScore"},
    {&CardScriptable::onResolution,
     "CardDraw CardDrawHighestCost CopyHighestCostCard CopyRandomCard GenerateCard GenerateCardWithCombination "
     "DiscardCard ReturnCard ShuffleAndDraw IncreaseHypeScoreOfFirst ModifyCardByCardsPlayed ReduceRandomCardsCost "
     "SwapAttributes WaitForItEffect"},
    {&CardScriptable::onTurnStart, ""},
    {&CardScriptable::onMatchStart, "DynamicCardAttributes"},
};

// Goes through the slots of kFits, so a slot missing from that table would escape every test that
// asks for effects. The pointers belong to the card and are valid while it lives.
std::vector<CardEffect*> EffectsOf(const CardScriptable& card) {
    std::vector<CardEffect*> effects;
    for (const auto& [slot, fitting] : kFits) {
        if (card.*slot) effects.push_back((card.*slot).get());
    }
    return effects;
}

// The two kinds of maker are told apart by their dynamic type. Other effects, and null, give an
// empty list.
CardList CardsMadeBy(const CardEffect* effect) {
    if (const auto* maker = dynamic_cast<const GenerateCard*>(effect)) return maker->cardsToGenerate;
    if (const auto* maker = dynamic_cast<const GenerateCardWithCombination*>(effect)) return maker->cardsToGenerate;
    return {};
}

// A multiset rather than a set, so that a card listed twice on one side makes the comparison fail.
std::multiset<std::string> Names(const CardList& cards) {
    std::multiset<std::string> names;
    for (const CardPtr& card : cards) names.insert(card->Name());
    return names;
}

// Returns a reference into the loaded asset, so the deck has to stay loaded while it is used.
// Callers also take `begin` and `end` from separate calls, which must yield the same list.
const CardList& Deck(const std::string& name) {
    return Assets::Load<DeckScriptable>("decks/" + name)->cards;
}

using ShippedCardsTest = test::ContentTest;

TEST_F(ShippedCardsTest, EveryCardComesToThePlayerInExactlyOneWay) {
    // A copy, since cards are appended below and the loaded deck must keep its own.
    CardList ownable = Deck("starter");
    ownable.insert(ownable.end(), Deck("store").begin(), Deck("store").end());
    for (const auto& character : Assets::Load<PlayableCharacterList>("characters/all")->Characters()) {
        ownable.push_back(character->actorCard);
    }
    // A card that is both in the starter deck and in the store appears twice on the left and fails
    // here, as does one that is in neither and belongs to no character.
    EXPECT_EQ(Names(ownable), Names(Deck("all-cards")));

    // Several cards may make the same token, so a set counts it once. A token that can also be
    // owned would still appear twice after the lists are joined, and fail the comparison below.
    std::set<CardPtr> made;
    for (const CardPtr& card : ownable) {
        for (const CardEffect* effect : EffectsOf(*card)) {
            for (const CardPtr& token : CardsMadeBy(effect)) made.insert(token);
        }
    }
    ownable.insert(ownable.end(), made.begin(), made.end());
    EXPECT_EQ(Names(ownable), Names(All<CardScriptable>()));
}

TEST_F(ShippedCardsTest, TheStoreHasOddsForEachOfItsCards) {
    CardList sold;
    for (const auto& [card, weight] : Assets::Load<RandomCardPriceScriptable>("store/prices")->weightsList) {
        // A weight of zero means that the card is never drawn, so it does not count as sold.
        if (weight > 0) sold.push_back(card);
    }
    EXPECT_EQ(Names(sold), Names(Deck("store")));
}

TEST_F(ShippedCardsTest, EveryCardHasATrickAndANameAndPictureOfItsOwn) {
    const CardList cards = All<CardScriptable>();
    // Starting with null makes a card without a picture fail in the same way as one whose picture
    // is already taken.
    std::set<std::shared_ptr<Sprite>> pictures = {nullptr};
    for (const CardPtr& card : cards) {
        EXPECT_TRUE(card->animation) << card->Name();
        EXPECT_TRUE(pictures.insert(card->image).second) << card->Name();
    }

    using Localize::TextLocalization;
    TextLocalization::SelectLanguage("en");
    for (const std::string& language : TextLocalization::AvailableLanguages) {
        TextLocalization::SelectLanguage(language);
        // Begins anew for each language, as two cards may share a word across languages but not
        // within one.
        std::set<std::string> names;
        for (const CardPtr& card : cards) EXPECT_TRUE(names.insert(card->CardName()).second) << card->CardName();
    }
}

TEST_F(ShippedCardsTest, EveryEffectIsOnSomeCardAndOnlyWhereItWorks) {
    for (const auto& [slot, fitting] : kFits) {
        std::set<std::string_view> used;
        for (const CardPtr& card : Deck("all-cards")) {
            // Slots can be empty, so each is tested before its effect's type is read.
            if ((*card).*slot) used.insert(((*card).*slot)->GetType().name);
        }
        // Works in both directions: an effect in the wrong slot is one too many, and an effect of
        // the table that no card uses is missing. An empty entry, as for onTurnStart, demands that
        // no card fills that slot.
        EXPECT_THAT(used, UnorderedElementsAreArray(Words(fitting)));
    }
}

TEST_F(ShippedCardsTest, TheNumbersInADescriptionAreThoseOfItsEffect) {
    for (const CardPtr& card : Deck("all-cards")) {
        std::vector<int> numbers;
        for (CardEffect* effect : EffectsOf(*card)) {
            for (const FieldInfo& field : effect->GetType().fields) {
                // Fields with several numbers, or none, are not what a description quotes as a
                // single value.
                if (field.numberCount == 1) numbers.push_back(field.getNumbers(static_cast<Described*>(effect)).x);
            }
            const CardList made = CardsMadeBy(effect);
            // Replaces the numbers gathered so far. For a card that makes three cards of hype 2,
            // the description may quote 2 and 3.
            if (!made.empty()) numbers = {made.front()->scoreBase, Count(made)};
            if (effect->GetType().name == "DynamicCardAttributes") numbers = {card->scoreBase};
        }
        // A description may leave numbers out, but each value it shows needs a match of its own,
        // so two equal values need two equal numbers.
        EXPECT_THAT(card->descriptionValues, IsSubsetOf(numbers)) << card->Name();
    }
}

TEST_F(ShippedCardsTest, NamesAndDescriptionsFitACardInEveryLanguage) {
    // Builds the real card template, so the check uses the fonts and boxes that the template gives
    // its labels.
    Object& view = Instantiate(Assets::Load<Template>("ui/card"));
    Label& name = view.Find("Face/Name")->Require<Label>();
    Label& description = view.Find("Flag/Description")->Require<Label>();

    using Localize::TextLocalization;
    TextLocalization::SelectLanguage("en");
    for (const std::string& language : TextLocalization::AvailableLanguages) {
        TextLocalization::SelectLanguage(language);
        for (const CardPtr& card : All<CardScriptable>()) {
            name.SetText(card->CardName());
            description.SetText(card->Description());
            // Both labels are filled before either is measured, and the text of the one that
            // overflows is printed.
            for (const Label* label : {&name, &description}) EXPECT_FALSE(label->Overflows()) << label->Text();
        }
    }
}

TEST_F(ShippedCardsTest, EveryDeckIsFullWithDifferentCardsAndAtMostOneCharactersOwn) {
    std::vector<balance::Deck> decks = balance::Builds();
    decks.push_back(balance::StarterDeck());
    for (const auto& bot : All<Bot>()) decks.push_back(bot->deck);

    const int full = Assets::Load<DecksConfigScriptable>("decks/config")->maxDeckCount;
    for (const balance::Deck& deck : decks) {
        SCOPED_TRACE(deck->deckName.value_or(""));
        EXPECT_EQ(Count(deck->cards), full);
        // The set drops repeated cards, so it reaches the full size only if all are different.
        EXPECT_THAT(std::set(deck->cards.begin(), deck->cards.end()), SizeIs(full));
        const auto isCommon = [](const CardPtr& card) {
            return Contains(Deck("starter"), card.get()) || Contains(Deck("store"), card.get());
        };
        // Cards from the starter deck and the store are common. In a deck of 12 at least 11 must
        // be, which leaves room for a single character's card.
        EXPECT_GE(std::ranges::count_if(deck->cards, isCommon), full - 1);
    }
}

TEST_F(ShippedCardsTest, NoBotCanPlayACardThatWorksOnlyForThePlayer) {
    // These are names of effect types, while those below are names of cards. Both are plain text,
    // so renaming one in the data or code needs the same change here, or its check passes without
    // testing anything.
    const std::set<std::string> playerOnly = {"ModifyEnergy", "ReduceRandomCardsCost", "CopyRandomCard"};
    // These would hand the rival any card of the player's.
    const std::set<std::string> takers = {"mirror-image", "pickpocket"};
    for (const auto& bot : All<Bot>()) {
        for (const CardPtr& card : bot->deck->cards) {
            SCOPED_TRACE(bot->Name() + " holds " + card->Name());
            EXPECT_FALSE(takers.contains(card->Name()));
            for (const CardEffect* effect : EffectsOf(*card)) EXPECT_FALSE(playerOnly.contains(effect->GetType().name));
        }
    }
}

}  // namespace
