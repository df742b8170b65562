/*
 * Checks how cards hold modifiers, copy themselves, build descriptions and sort, and then how the
 * card registry fills itself. The registry tests write XML assets first and touch CardsDatabase
 * afterwards, because it reads them once, on first use or through InitializeCardsDatabase. Logged
 * messages are fetched with TakeInfos or TakeErrors.
 */
#include "match/Cards/CardEffects/NextCardHypeSum.h"
#include "match/Cards/CardExtensions.h"
#include "match/Cards/CardsDatabase.h"
#include "tests/match/MatchTest.h"

namespace {

using testing::ElementsAre;
using CardModel = test::MatchTest;

TEST_F(CardModel, ModifiersAreAnnouncedAndStopAtZero) {
    const CardPtr card = Card("a", 1, 2)->CreateCopy();
    std::vector<int> announced;
    GameEvents::CardModified.Add(this, [&](const CardPtr&, auto, auto, int value) { announced.push_back(value); });

    // Cost 1 less 3 and score 2 less 5 both read as 0, yet the announced values stay 3 and 5.
    // Setting the same debuff again announces it again.
    card->setEnergyBuff(3);
    card->setScoreDebuff(5);
    card->setScoreDebuff(5);
    EXPECT_EQ(card->energyCost(), 0);
    EXPECT_EQ(card->score(), 0);
    EXPECT_TRUE(card->isEnergyBuffed() && card->isScoreDebuffed());
    EXPECT_THAT(announced, ElementsAre(3, 5, 5));
    EXPECT_THAT(TakeInfos(), ElementsAre("Card Modified: a - Energy Buff (+3)", "Card Modified: a - Score Debuff (-5)",
                                         "Card Modified: a - Score Debuff (-5)"));
}

TEST_F(CardModel, ACopyKeepsItsKindAndModifiersAndOwnsItsEffects) {
    const CardPtr authored = Card("a", 1, 2, R"(<onPlacement><NextCardHypeSum sumAmount="9"/></onPlacement>)");
    const CardPtr first = authored->CreateCopy();
    first->setScoreBuff(4);
    // The second copy takes over the buff, so its score is 2 + 4 = 6, but it gets an effect object
    // of its own.
    const CardPtr second = first->CreateCopy();

    EXPECT_TRUE(authored->isBaseCard());
    EXPECT_EQ(authored->score(), 2);
    EXPECT_EQ(second->Name(), "a_Clone_Clone");
    EXPECT_EQ(second->baseID(), authored->baseID());
    EXPECT_NE(second->instanceID, first->instanceID);
    EXPECT_EQ(second->score(), 6);
    EXPECT_NE(second->onPlacement, first->onPlacement);
    EXPECT_EQ(dynamic_cast<NextCardHypeSum&>(*second->onPlacement).sumAmount, 9);
    EXPECT_THROW(Author<CardScriptable>(R"(<CardScriptable _baseID="x"/>)")->baseID(), std::invalid_argument);
}

TEST_F(CardModel, ADescriptionTakesUpToTwoValues) {
    // A key without a text stands for itself, between asterisks.
    const CardPtr card = Card("a", 1, 2);
    card->description = "{1} for {0}";
    EXPECT_EQ(card->Description(), "*{1} for {0}*");
    // With values set, {0} becomes 4 and {1} becomes 7; a third value gives ERROR instead.
    card->descriptionValues = {4, 7};
    EXPECT_EQ(card->Description(), "*7 for 4*");
    card->descriptionValues = {4, 7, 9};
    EXPECT_EQ(card->Description(), "ERROR");
    EXPECT_THAT(TakeErrors(), ElementsAre("Refactor this code if more than 2 description values"));
}

TEST_F(CardModel, TheCollectionGoesByCostThenTypeThenName) {
    CardList cards = {Card("a", 2, 0), Card("b", 1, 0, "", "Buff"), Card("D", 1, 0), Card("c", 1, 9)};
    std::ranges::sort(cards, [](const CardPtr& x, const CardPtr& y) { return x->CompareSemanticOrder(*x, *y) < 0; });
    // Names compare without regard to case, or D would come before c. The score of 9 plays no
    // part.
    EXPECT_EQ(Names(cards), "c D b a");
}

class CardRegistry : public test::MatchTest {
public:
    CardRegistry() {
        WriteAsset("resources.xml", R"(<Resources><Resource name="CardsDatabase" path="registry"/></Resources>)");
    }

    void WriteRegistry(const std::vector<int>& ids) const {
        std::string cards;
        // The id is padded with zeros to 32 digits and doubles as the base score, so a lookup
        // shows which card it found.
        for (const int id : ids) cards += fmt::format(R"(<CardScriptable _baseID="{:032}" scoreBase="{}"/>)", id, id);
        WriteAsset("registry.xml", R"(<Object name="Registry"><CardsDatabase _buffCardColor="1 0 0 1">
            <_allCardsDeck><DeckScriptable><cards>)" +
                                       cards + "</cards></DeckScriptable></_allCardsDeck></CardsDatabase></Object>");
    }
};

TEST_F(CardRegistry, LoadsOnFirstUse) {
    WriteRegistry({1, 2});
    // Asking for a colour does not load the registry, so this check must come before cardsByGUID,
    // which does.
    EXPECT_EQ(CardExtensions::GetColor(CardType::Buff), engine::Color::Clear());

    EXPECT_EQ(CardsDatabase::cardsByGUID().at(engine::Guid::Parse(fmt::format("{:032}", 2)))->scoreBase, 2);
    EXPECT_EQ(CardExtensions::GetColor(CardType::Buff), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(CardExtensions::GetColor(CardType::Charge), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(CardRegistry, StopsAtAKindListedTwice) {
    WriteRegistry({1, 2, 1, 3});
    EXPECT_THROW(CardsDatabase::InitializeCardsDatabase(), std::invalid_argument);
    // Cards 1 and 2 were stored before the second 1 threw; 3 was never reached.
    EXPECT_EQ(CardsDatabase::cardsByGUID().size(), 2U);
}

TEST_F(CardRegistry, StaysEmptyWithoutItsResource) {
    EXPECT_THROW(CardsDatabase::InitializeCardsDatabase(), std::runtime_error);
    WriteRegistry({1});
    // The failed attempt is not repeated, so an asset written after it is not picked up.
    EXPECT_TRUE(CardsDatabase::cardsByGUID().empty());
}

}  // namespace
