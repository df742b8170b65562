/*
 * Checks card effects by playing the same short script twice, once with a plain card X and once
 * with X carrying the effect, and comparing what each side ends up with. The fixture deals a fixed
 * table of cards, performs the script step by step and turns zones, energy and score into text;
 * only the entries that differ are expected. Chance is fixed, and each of these tests runs once
 * per caster. The tests at the end start matches of their own and check what an effect leaves
 * behind, in later rounds and in the next match.
 */
#include <map>

#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "match/Cards/CardEffects/CardEffect.h"
#include "tests/match/MatchTest.h"

namespace {

using testing::ElementsAre;

// The text is a tag name followed by its attributes, which becomes an empty element inside the
// moment at which it runs.
std::string OnPlacement(const std::string& effect) {
    return "<onPlacement><" + effect + "/></onPlacement>";
}
std::string OnResolutionStart(const std::string& effect) {
    return "<onTurnResolutionStart><" + effect + "/></onTurnResolutionStart>";
}
std::string OnResolution(const std::string& effect) {
    return "<onResolution><" + effect + "/></onResolution>";
}

struct Case {
    std::string script;
    /// What differs from the same script played with a plain X. A changed card is written name(cost/hype).
    std::string outcome;
};

/// Plays an effect for each side in turn. The caster resolves first, has 10 energy a round, and chance picks the last.
///
///              hand                                               deck                                   discard
///     caster   X 3/1 Special, a 1/2, b 2/4 Buff, z 0/0 Buff       c 0/0 Buff, d 4/6 Debuff, e 4/7 Buff   f 1/3 Buff
///     their    p 2/5, q 4/1 Charge                                r 1/8 Buff, s 5/9 Buff                 t 2/2 Buff
///
/// X carries the effect. In a script a name places that card, for the opponent after "!"; "-" takes the last card back,
/// so only the player plays that script; "+" draws a card; "=" resolves the round; "/" also starts the next.
class CardEffects : public test::MatchTest, public testing::WithParamInterface<PlayerType> {
public:
    CardEffects() {
        // With max - 1 a choice falls on the last candidate, so the outcome of a random effect can
        // be written down.
        engine::Random::SetSource([](int /*min*/, int max) { return max - 1; });
        WriteAsset("g.xml", R"(<CardScriptable cardName="g" _baseID="00000000-0000-0000-0000-000000000001"/>)");
    }
    // The source is shared beyond this fixture, so it is put back before other tests use chance.
    ~CardEffects() override { engine::Random::SetSource({}); }

    // The plain run comes first and the changed run last, so the match left at the end is the one
    // with the effect. The check on the shown hand, and tests that go on after Check, rely on
    // that.
    void Check(const std::string& effects, const std::vector<Case>& cases) {
        for (const auto& [script, outcome] : cases) {
            // Only the player can take a card back, so a script with that step is passed over when
            // the rival is the caster.
            if (caster == PlayerType::Rival && script.find('-') != std::string::npos) continue;
            const std::vector<std::string> plain = Play("", script);
            const std::vector<std::string> changed = Play(effects, script);
            std::string difference;
            // Both runs list the same twelve entries in the same order, the caster's six before
            // the opponent's, so equal places can be compared. If X draws c and d, the result is
            // "hand a b z c d; deck e", because the other ten entries agree.
            for (std::size_t i = 0; i < plain.size(); ++i) {
                if (changed[i] != plain[i]) difference += (difference.empty() ? "" : "; ") + changed[i];
            }
            EXPECT_EQ(difference, outcome) << effects << " after " << script;
            EXPECT_EQ(match->ShownHand().hand, Cards().PlayerHand()) << effects << " after " << script;
        }
    }

    std::vector<std::string> Play(const std::string& effects, const std::string& script) {
        Deal(effects);
        for (const std::string_view step : engine::Words(script)) Perform(std::string(step));

        std::vector<std::string> state;
        for (const PlayerType side : {caster, opponent}) {
            const std::string whose = side == caster ? "" : "their ";
            CardsManager::Zones& zones = Cards().ZonesOf(side);
            state.insert(state.end(), {whose + "hand" + Show(zones.hand), whose + "deck" + Show(zones.deck->cards),
                                       whose + "discard" + Show(zones.discard), whose + "board" + Show(zones.board),
                                       fmt::format("{}energy {}", whose, Match().Energy(side)),
                                       fmt::format("{}score {}", whose, Match().TotalScore(side))});
        }
        return state;
    }

    const PlayerType caster = GetParam();
    const PlayerType opponent = OpponentOf(caster);
    // No card comes by itself at the start of a round. A test that needs refills replaces this
    // before Play.
    std::string drawRules = R"(cardsPerRound="0")";

private:
    void Deal(const std::string& effects) {
        _authored.clear();
        // Remembers each card under its name, so that Show can compare a card in play with its
        // authored values.
        const auto card = [&](const char* name, int cost, int hype, const char* type, const std::string& slots = "") {
            return _authored[name] = Card(name, cost, hype, slots, type);
        };
        PerSide<CardList> decks;
        // The first four cards become the hand and the rest the deck. That is done by the draws
        // below, and initialCardDraw is 0 so that Start does not deal as well.
        decks[caster] = {card("X", 3, 1, "Special", effects),
                         card("a", 1, 2, "HypeOnly"),
                         card("b", 2, 4, "Buff"),
                         card("z", 0, 0, "Buff"),
                         card("c", 0, 0, "Buff"),
                         card("d", 4, 6, "Debuff"),
                         card("e", 4, 7, "Buff")};
        decks[opponent] = {card("p", 2, 5, "HypeOnly"), card("q", 4, 1, "Charge"), card("r", 1, 8, "Buff"),
                           card("s", 5, 9, "Buff")};
        Start(decks.player, decks.rival,
              fmt::format(
                  R"(initialCardDraw="0" startingEnergy="10" additionalEnergyPerRound="0" startingPlayer="{}" {})",
                  engine::EnumName(caster), drawRules));
        // Set only after Start, as the outcomes count on decks in the order written above.
        settings->shufflePlayerDeck = true;

        Cards().DrawCardsFromDeck(4, caster, true);
        Cards().DrawCardsFromDeck(2, opponent, true);
        Cards().AddCard(card("f", 1, 3, "Buff"), caster, CardPlacement::Discard, true);
        Cards().AddCard(card("t", 2, 2, "Buff"), opponent, CardPlacement::Discard, true);
        // This card goes to no pile. Show looks up the entry when an effect has generated copies
        // of g.
        card("g", 0, 0, "HypeOnly");
    }

    void Perform(const std::string& step) {
        if (step == "-") return match->TakeBack();
        if (step == "=") return match->Resolve();
        if (step == "/") return match->EndRound();
        if (step == "+") return static_cast<void>(Cards().DrawCardsFromDeck(1, caster, true));
        if (step[0] == '!') return Place(step.substr(1), opponent);
        Place(step, caster);
    }

    std::string Show(const CardList& cards) const {
        std::string text;
        for (const CardPtr& card : cards) {
            const CardScriptable& authored = *_authored.at(card->cardName);
            text += " " + card->cardName;
            // Numbers appear only on a card that differs from its authored cost or hype: b is 2/4
            // and reads b, but with 2 more hype it reads b(2/6).
            if (card->energyCost() == authored.energyBase && card->score() == authored.scoreBase) continue;
            text += fmt::format("({}/{})", card->energyCost(), card->score());
        }
        return cards.empty() ? " empty" : text;
    }

    std::map<std::string, CardPtr> _authored;
};

INSTANTIATE_TEST_SUITE_P(, CardEffects, testing::Values(PlayerType::Player, PlayerType::Rival),
                         [](const auto& info) { return engine::EnumName(info.param); });

TEST_P(CardEffects, CardDraw) {
    const auto draw = [](const std::string& fields) { return OnPlacement("CardDraw " + fields); };
    Check(draw(R"(cardsToDraw="2" drawFrom="Own_Deck")"), {{"X", "hand a b z c d; deck e"}});
    // Nine cards are asked for and two come: a pile that runs out ends the draw without an error.
    Check(draw(R"(cardsToDraw="9" drawFrom="Rival_Deck")"), {{"X", "hand a b z r s; their deck empty"}});
    Check(draw(R"(cardsToDraw="1" drawFrom="Rival_Hand")"), {{"X", "hand a b z p; their hand q"}});
    Check(draw(R"(cardsToDraw="1" drawFrom="Own_Discard")"), {{"X", "hand a b z f; discard empty"}});
    Check(draw(R"(cardsToDraw="1" drawFrom="Own_Hand")"), {{"X", ""}});

    const std::string one = R"(cardsToDraw="1" drawFrom="Own_Deck" )";
    Check(draw(one + R"(drawRandomly="true" useType="true" type="Debuff")"), {{"X", "hand a b z d; deck c e"}});
    // If no card has the wanted type, a random draw takes nothing, while an ordinary draw falls
    // back to the top card, here c.
    Check(draw(one + R"(drawRandomly="true" useType="true" type="Charge")"), {{"X", ""}});
    Check(draw(one + R"(useType="true" type="Charge")"), {{"X", "hand a b z c; deck d e"}});
    Check(draw(R"(cardsToDraw="3" drawFrom="Own_Deck" drawRandomly="true" applyEffectOnDraw="true"
                  afterDrawEffectAmount="1" attribute="Energy")"),
          {{"X", "hand a b z e(3/7) d(3/6); deck c"}});

    const std::string onlyIf = "CardDraw " + one + R"(conditionalDraw="true" drawIf=)";
    // PlayedAlone is not met on placement, even though X lies alone, and counts only at the
    // resolution. HandEmpty does work on placement, as X has already left the hand when its effect
    // runs.
    Check(OnPlacement(onlyIf + R"("PlayedAlone")"), {{"X", ""}});
    Check(OnResolution(onlyIf + R"("PlayedAlone")"), {{"X =", "hand a b z c; deck d e"}, {"X a =", ""}});
    Check(OnPlacement(onlyIf + R"("HandEmpty")"), {{"a b z X", "hand c; deck d e"}, {"a b X", ""}});
    Check(OnPlacement(onlyIf + R"("DiscardEmpty")"), {{"X", ""}});
}

TEST_P(CardEffects, CardDrawRaisesTheNextRefillOnly) {
    drawRules = R"(cardDrawType="FillHand" fillTo="0")";
    Play(OnPlacement(R"(CardDraw cardsToDraw="5" drawFrom="Rival_Deck")"), "X");
    // The raised target is for the caster alone. Once a is placed the hand is b z r s, so the
    // refill to 5 draws one card, c. After that the target is back at 0 and stays there.
    EXPECT_EQ(Cards().ZonesOf(caster).fillTo, 5);
    EXPECT_EQ(Cards().ZonesOf(opponent).fillTo, 0);

    Place("a", caster);
    match->EndRound();
    EXPECT_EQ(Names(Cards().ZonesOf(caster).hand), "b z r s c");
    EXPECT_EQ(Cards().ZonesOf(caster).fillTo, 0);
    match->EndRound();
    EXPECT_EQ(Cards().ZonesOf(caster).fillTo, 0);
}

TEST_P(CardEffects, ADrawnCardIsNeverFoundInBothPiles) {
    Check(OnPlacement(R"(ModifyCardsByType searchFor="Buff" searchHand="true" searchDeck="true" effectAmount="1")"),
          {{"X", "hand a b(2/5) z(0/1); deck c(0/1) d e(4/8)"}});
    // The draw runs directly on the match that Check left behind. Both the hand and the deck are
    // searched by the effect, so c must not gain once for each while it moves: 0 + 1 = 1.
    const auto draw = Author<CardEffect>(R"(<CardDraw cardsToDraw="1" drawFrom="Own_Deck"/>)");
    caster == PlayerType::Player ? draw->ExecutePlayerEffect(nullptr) : draw->ExecuteBotEffect(nullptr);
    EXPECT_EQ(InHand("c", caster)->score(), 1);
}

TEST_P(CardEffects, CardDrawHighestCost) {
    // d and e both cost 4. The first of them wins, or the last with drawRandomly, and one card
    // comes even where cardsToDraw says 2.
    Check(OnPlacement(R"(CardDrawHighestCost cardsToDraw="2" drawFrom="Own_Deck")"), {{"X", "hand a b z d; deck c e"}});
    Check(OnPlacement(R"(CardDrawHighestCost drawFrom="Own_Deck" drawRandomly="true")"),
          {{"X", "hand a b z e; deck c d"}, {"+ + + X", ""}});
    Check(OnPlacement(R"(CardDrawHighestCost drawFrom="Rival_Hand")"), {{"X", "hand a b z q; their hand p"}});
    Check(OnPlacement(R"(CardDrawHighestCost drawFrom="Own_Hand")"), {{"X", ""}});
}

TEST_P(CardEffects, Copies) {
    Check(OnPlacement(R"(CopyHighestCostCard target="Own_Deck")"), {{"X", "hand a b z d"}});
    Check(OnPlacement(R"(CopyHighestCostCard target="Own_Hand")"), {{"X", "hand a b z b"}, {"a b z X", ""}});
    Check(OnPlacement(R"(CopyHighestCostCard target="Rival_Discard")"), {{"X", "hand a b z t"}});

    Check(OnPlacement(R"(CopyRandomCard target="Own_Hand")"), {{"X", "hand a b z z"}, {"a b z X", ""}});
    Check(OnPlacement(R"(CopyRandomCard target="Own_Deck")"), {{"X", "hand a b z e"}});
    Check(OnPlacement(R"(CopyRandomCard target="Rival_Discard")"), {{"X", "hand a b z t"}});
    // With the rival as caster, CopyRandomCard takes Rival_Hand and Rival_Deck as its own piles,
    // so the last cards are z and e instead of q and s. Rival_Discard is the opponent's pile for
    // both casters.
    const bool isPlayer = caster == PlayerType::Player;
    Check(OnPlacement(R"(CopyRandomCard target="Rival_Hand")"), {{"X", isPlayer ? "hand a b z q" : "hand a b z z"}});
    Check(OnPlacement(R"(CopyRandomCard target="Rival_Deck")"), {{"X", isPlayer ? "hand a b z s" : "hand a b z e"}});
}

TEST_P(CardEffects, GeneratedCards) {
    const std::string generate = R"(GenerateCard cardsToGenerate="g g" target=)";
    Check(OnPlacement(generate + R"("Own_Hand")"), {{"X", "hand a b z g g"}});
    Check(OnPlacement(generate + R"("Rival_Hand")"), {{"X", "their hand p q g g"}});
    Check(OnPlacement(generate + R"("Own_Discard")"), {{"X", "discard f g g"}});
    Check(OnPlacement(generate + R"("Own_Deck" shuffleDeck="false")"), {{"X", "deck c d e g g"}});
    Check(OnPlacement(generate + R"("Rival_Deck")"), {{"X", "their deck g r s g"}});
    Check(OnPlacement(R"(GenerateCard target="Own_Deck")"), {{"X", ""}});

    const std::string combine = R"(GenerateCardWithCombination cardsToGenerate="g" cardType="Buff" )";
    // The partner has to be a Buff, so b sets the effect off and a does not. It may lie before or
    // after X.
    Check(OnResolution(combine), {{"X b =", "deck g c d e"}, {"X a =", ""}});
    Check(OnResolution(combine + R"(target="Rival_Deck" shuffleDeck="false")"), {{"b X =", "their deck r s g"}});
}

TEST_P(CardEffects, Discards) {
    Check(OnPlacement("DiscardCard"), {{"X", "hand a b; discard f z"}});
    Check(OnPlacement(R"(DiscardCard target="Rival" amount="3")"), {{"X", "their hand empty; their discard t q p"}});
    // Of the cards in hand a alone costs 1, and it brings 7 hype, from 1 to 8. With cost 0 and 2
    // hype a card, z and the drawn c bring 4, from 1 to 5.
    Check(OnPlacement("DiscardAllCardsAndGiveHype"), {{"X", "hand b z; board X(3/8)"}, {"a X", ""}});
    Check(OnPlacement(R"(DiscardAllCardsAndGiveHype discardCardswithCost="0" hypeGain="2")"),
          {{"+ X", "hand a b; board X(3/5)"}});
    Check(OnPlacement(R"(ShuffleAndDraw amount="2")"), {{"X", "hand z c; deck d e a b"}});
}

TEST_P(CardEffects, ReturnCard) {
    const std::string when = "ReturnCard returnCondition=";
    Check(OnResolution("ReturnCard"), {{"X a =", "hand b z X; discard f a"}});
    Check(OnResolution(when + R"("PlayedAlone")"), {{"X =", "hand a b z X; discard f"}, {"X a =", ""}});
    Check(OnResolution(when + R"("PlayedTogether")"), {{"X =", ""}, {"X a =", "hand b z X; discard f a"}});
    Check(OnResolution(when + R"("PlayedAlongType" type="Buff")"),
          {{"X a =", ""}, {"X b =", "hand a z X; discard f b"}});
    // X is a Special itself, but it does not count as its own companion.
    Check(OnResolution(when + R"("PlayedAlongType" type="Special")"), {{"X a =", ""}});
    Check(OnResolution(when + R"("HandEmpty")"), {{"X a b =", ""}, {"X a b z =", "hand X; discard f a b z"}});
    // Here X goes to the discard pile and f comes back from it, one cheaper: 1 to 0.
    Check(OnResolution(R"(ReturnCard returnOtherCard="true" cardType="Buff")"),
          {{"X =", "hand a b z f(0/3); discard X"}});
    Check(OnResolution(R"(ReturnCard returnOtherCard="true" cardType="Charge")"), {{"X =", ""}});
}

TEST_P(CardEffects, HypeUnderACondition) {
    // Without allCardsType it is p that counts, so X gains 2, and nothing once p has left the
    // hand. With it p and q both count: 1 + 2 + 2 = 5.
    Check(OnPlacement(R"(CheckRivalHandAndAddHype hypeAdded="2")"),
          {{"X", "board X(3/3)"}, {"!p X", ""}, {"X !p -", ""}});
    Check(OnPlacement(R"(CheckRivalHandAndAddHype hypeAdded="2" allCardsType="true")"), {{"X", "board X(3/5)"}});
    Check(OnPlacement(R"(NoHypeAddScore score="6")"), {{"X", ""}, {"a X", "board a X(3/7)"}});
    Check(OnResolutionStart(R"(ModifyHypeScoreByType totalScore="6" cardType="Charge")"),
          {{"X !p !q =", "discard f X(3/7); score 7"}, {"X !p =", ""}, {"X =", ""}});
    // The 5 goes to the score, 1 + 5 = 6, and not to the card, which is why no pile is listed.
    Check(OnResolution(R"(IncreaseHypeScoreOfFirst hypeScoreAmount="5")"), {{"X =", "score 6"}, {"!p / X =", ""}});
}

TEST_P(CardEffects, ModifyEnergy) {
    const bool isPlayer = caster == PlayerType::Player;
    // Paying for X leaves 7 of 10 energy. With the default target the player then gains 2 and has
    // 9, while the rival loses 2 and has 5; target Rival turns that round.
    Check(OnPlacement(R"(ModifyEnergy energyToAddOrSubtract="2")"),
          {{"X", isPlayer ? "energy 9" : "energy 5"}, {"X -", ""}});
    // 7 less 9 stops at 0. Taking X back must return the 7 that really went and not 9, so that
    // playing it twice ends at 10 again.
    Check(OnPlacement(R"(ModifyEnergy energyToAddOrSubtract="9" target="Rival")"),
          {{"X", isPlayer ? "energy 0" : "energy 16"}, {"X - X -", ""}});
}

TEST_P(CardEffects, ModifyCardByCardsPlayed) {
    const std::string effect = R"(ModifyCardByCardsPlayed perCardValue="2" )";
    // X and a are two cards played at 2 hype each, so b goes from 4 to 8. Without counting X
    // itself it goes to 6.
    Check(OnResolution(effect + R"(searchHand="true")"), {{"X a =", "hand b(2/8) z"}, {"X a b z =", ""}});
    Check(OnResolution(effect + R"(searchHand="true" countSelf="false")"), {{"X a =", "hand b(2/6) z"}, {"X =", ""}});
    Check(OnResolution(effect + R"(searchDiscard="true" filterPlayedByType="true" playedCardsType="Buff")"),
          {{"X a b =", "discard f(1/5) X a b"}});
    // A debuff goes to the opponent's piles and raises the cost there: one card played takes r
    // from 1 to 3.
    Check(OnResolution(effect + R"(searchHand="true" searchDeck="true" effectType="Debuff" attribute="Energy"
                                   filterAffectedByType="true" affectedType="Buff")"),
          {{"X =", "their deck r(3/8) s"}});
}

TEST_P(CardEffects, ModifyHandRandom) {
    // The choice falls on z, the last card in hand, and is kept for the round: after X is taken
    // back, z is chosen again although the drawn c is now last. A new round chooses afresh, and
    // then it is c.
    Check(
        OnPlacement(R"(ModifyHandRandom effectAmount="3")"),
        {{"X", "hand a b z(0/3)"}, {"X -", ""}, {"X - + X", "hand a b z(0/3) c"}, {"X - / + X", "hand a b z c(0/3)"}});
    // z is free and has no cost to lose, so the choice passes to b. When only z is left, nothing
    // happens.
    Check(OnPlacement(R"(ModifyHandRandom effectAmount="1" attribute="Energy")"),
          {{"X", "hand a b(1/4) z"}, {"a b X", ""}});
    Check(OnPlacement(R"(ModifyHandRandom effectAmount="3" effectType="Debuff")"), {{"X", "their hand p q(4/0)"}});
}

TEST_P(CardEffects, ReduceRandomCardsCostAlwaysHelpsThePlayer) {
    const bool isPlayer = caster == PlayerType::Player;
    // Whoever casts it, the cheaper card is in the player's hand: b for the player's own X, q for
    // the rival's.
    Check(OnPlacement(R"(ReduceRandomCardsCost cardsAmount="3")"),
          {{"z X", isPlayer ? "hand a b(0/4)" : "their hand p q(0/1)"}});
    // The raw cost must end at 0 too, so that no reserve below it eats up a later surcharge.
    EXPECT_EQ(Cards().PlayerHand().back()->rawEnergyCost(), 0);
}

TEST_P(CardEffects, SwapAttributes) {
    // The last two cards in hand trade their hype, 4 of b for 0 of z. One card alone has nothing
    // to trade with.
    Check(OnPlacement("SwapAttributes"), {{"X", "hand a b(2/0) z(0/4)"}, {"z X", "hand a(1/4) b(2/2)"}, {"a b X", ""}});
    Check(OnPlacement(R"(SwapAttributes attribute="Energy")"), {{"X", "hand a b(0/4) z(2/0)"}});
    Check(OnPlacement(R"(SwapAttributes attribute="Energy" targetPlayer="Rival")"),
          {{"X", "their hand p(4/5) q(2/1)"}});
}

TEST_P(CardEffects, NextCardHype) {
    // The bonus of 5 waits for the caster's next card: p and the draw do not use it up, and a
    // takes it, 2 to 7. If a is taken back, the bonus goes to b. Once X is taken back or the round
    // is over, it is gone.
    Check(OnPlacement("NextCardHypeSum"), {{"X !p + a b", "board X a(1/7) b"},
                                           {"X a - b", "board X b(2/9)"},
                                           {"X - a", ""},
                                           {"X - X a", "board X a(1/7)"},
                                           {"X / a", ""}});
    Check(OnPlacement(R"(NextCardMultipler multiplyFactor="3")"), {{"X !p + b a", "board X b(2/12) a"},
                                                                   {"X b - a", "board X a(1/6)"},
                                                                   {"X - a", ""},
                                                                   {"X b =", "discard f X b(2/12); score 13"},
                                                                   {"X / a", ""}});
}

TEST_P(CardEffects, NextCardReduceStamina) {
    // b costs 1 instead of 2, so 10 - 3 - 1 - 1 leaves 5. A free card does not use the discount
    // up: with z in between, b still gets it and 10 - 3 - 0 - 1 leaves 6.
    Check(OnPlacement("NextCardReduceStamina"), {{"X !p b a", "board X b(1/4) a; energy 5"},
                                                 {"X z b", "board X z b(1/4); energy 6"},
                                                 {"X b -", ""},
                                                 {"X z b -", ""},
                                                 {"X - b", ""},
                                                 {"X - X b", "board X b(1/4); energy 6"},
                                                 {"X / b", ""}});
    // No more comes back than the card cost.
    Check(OnPlacement(R"(NextCardReduceStamina reducedStamina="3")"),
          {{"X a", "board X a(0/2); energy 7"}, {"X a - a -", ""}});
}

TEST_P(CardEffects, WaitForItEffect) {
    const std::string wait = R"(WaitForItEffect effectStrength="5" applyEffectIf=)";
    // The bonus falls on the caster's first card of the very next round, a from 2 to 7. If that
    // round passes without a card, the bonus is lost.
    Check(OnResolution(wait + R"("AlwaysTrigger")"),
          {{"X / !p a b", "board a(1/7) b"}, {"X / a - b", "board b(2/9)"}, {"X / / a", ""}});
    Check(OnResolution(wait + R"("FirstCardPlayed")"), {{"X z / a", "board a(1/7)"}, {"z X / a", ""}});
    Check(OnResolution(wait + R"("LastCardPlayed")"), {{"X z / a", ""}, {"z X / a", "board a(1/7)"}});
    Check(OnResolution(wait + R"("PlayedAlone")"), {{"X z / a", ""}, {"X / a", "board a(1/7)"}});
}

TEST_P(CardEffects, DynamicCardAttributes) {
    const std::string effect = "<onMatchStart><DynamicCardAttributes/></onMatchStart>";
    // Cost and hype follow the caster's unspent energy: 10 at first, 8 once b is paid for. X then
    // takes all 8, and the score is 4 + 8 = 12. What the opponent spends plays no part.
    Check(effect, {{"!p", "hand X(10/10) a b z"},
                   {"b", "hand X(8/8) a z"},
                   {"b X =", "discard f b X(8/8); energy 0; score 12"},
                   {"b X - a", "hand z X(7/7)"}});

    Play(effect, "");
    InHand("X", caster)->setEnergyBuff(1);
    EXPECT_EQ(InHand("X", caster)->energyCost(), 10);
    EXPECT_EQ(InHand("X", caster)->score(), 11);
}

TEST_P(CardEffects, ACardThatFollowsTheEnergyFollowsItsNewHolder) {
    for (const char* taking :
         {R"(CopyHighestCostCard target="Rival_Hand")", R"(CardDrawHighestCost drawFrom="Rival_Hand")"}) {
        SCOPED_TRACE(taking);
        PerSide<CardList> decks;
        decks[caster] = {Card("taker", 1, 0, OnResolution(taking)), Card("a", 1, 0)};
        decks[opponent] = {Card("X", 1, 5, "<onMatchStart><DynamicCardAttributes/></onMatchStart>"), Card("p", 2, 0)};
        Start(decks.player, decks.rival, R"(initialCardDraw="2" startingEnergy="3" additionalEnergyPerRound="1")");
        // The opponent has spent nothing when the taker resolves, so X costs 3 against 2 for p and
        // is the card with the highest cost.
        Place("taker", caster);
        match->EndRound();
        Place("a", caster);
        Place("p", opponent);

        const CardPtr taken = InHand("X", caster);
        ASSERT_TRUE(taken);
        // The new holder has 3 + 1 energy in the second round and pays 1 for a, so X costs 3, and
        // its hype is the authored 5 times that. The old holder paid 2 for p, which would have
        // made the cost 2.
        EXPECT_EQ(taken->energyCost(), 3);
        EXPECT_EQ(taken->score(), 15);
    }
}

TEST_P(CardEffects, ModifyCardsByType) {
    const std::string effect = R"(ModifyCardsByType searchFor="Buff" effectAmount="2" )";
    // Within the round the effect covers what is in the hand: the drawn c gains 2, and b loses its
    // gain when it is placed. In the next round the cards that had the gain keep it, even on the
    // board, and a newly drawn card gets none.
    Check(OnPlacement(effect + R"(searchHand="true")"), {{"X", "hand a b(2/6) z(0/2)"},
                                                         {"X b +", "hand a z(0/2) c(0/2)"},
                                                         {"X - +", ""},
                                                         {"X / z +", "hand a b(2/6) c; board z(0/2)"}});
    Check(OnPlacement(effect + R"(searchDiscard="true" searchResolution="true")"),
          {{"X b", "discard f(1/5); board X b(2/6)"}});
    Check(OnPlacement(effect + R"(searchDeck="true" effectType="Debuff" attribute="Energy")"),
          {{"X", "their deck r(3/8) s(7/9)"}});
}

TEST_P(CardEffects, HypeThatFollowsTheBoard) {
    // Each unspent energy is worth 8 hype. With 7 left X has 1 + 56 = 57, and after b takes 2 more
    // it has 1 + 40 = 41.
    Check(OnPlacement("ModifyHypeByStamina"), {{"X !p", "board X(3/57)"},
                                               {"X b", "board X(3/41) b"},
                                               {"X b -", "board X(3/57)"},
                                               {"X - b", ""},
                                               {"X - X", "board X(3/57)"}});
    // Energy that comes once the cards are down was never left unspent.
    const std::string gain = fmt::format(R"(ModifyEnergy energyToAddOrSubtract="2" target="{}")",
                                         caster == PlayerType::Player ? "Self" : "Rival");
    // The card itself follows the 2 extra energy, 1 + 9 * 8 = 73, while the score is counted with
    // 7 and stays at 57.
    Check(OnPlacement("ModifyHypeByStamina") + OnResolutionStart(gain),
          {{"X =", "discard f X(3/73); energy 9; score 57"}});
    // X gains 2 for each other card of its caster on the board, before or after it: a, b and z
    // give 1 + 6 = 7. The value stays when the round ends.
    Check(OnPlacement(R"(ModifyHypeScore changeFactor="2")"), {{"X", ""},
                                                               {"a b X z !p", "board a b X(3/7) z"},
                                                               {"a X b -", "board a X(3/3)"},
                                                               {"a X - b", ""},
                                                               {"a X / b", "discard f a X(3/3); score 5"}});
    // X counts among the three cards, so a b X is enough. The 6 hype goes again as soon as taking
    // a card back leaves two.
    Check(OnPlacement(R"(ModifyHypeScoreWithCombination totalCards="3" totalScore="6")"),
          {{"X a !p", ""},
           {"X a b z", "board X(3/7) a b z"},
           {"a b X", "board a b X(3/7)"},
           {"X a b -", ""},
           {"a b X -", ""},
           {"a X b -", ""},
           {"X - a b z", ""}});
}

TEST_P(CardEffects, ALoneCardHoldsItsHypeExactlyWhileItIsAlone) {
    // The 6 hype goes when a joins X and returns when a is taken back. A card on the opponent's
    // side changes nothing.
    Check(OnPlacement(R"(ModifyHypeScoreWithCombination isAlone="true" totalScore="6")"), {{"X !p", "board X(3/7)"},
                                                                                           {"X =", "score 7"},
                                                                                           {"X a", ""},
                                                                                           {"a X", ""},
                                                                                           {"X a -", "board X(3/7)"},
                                                                                           {"X -", ""},
                                                                                           {"a X - -", ""}});
}

TEST_P(CardEffects, GainStaminaSpendingSpecificStamina) {
    // X, b and a cost 3 + 2 + 1, which would leave 4 of 10. One comes back, so 5 are left and X
    // counts as a card of cost 2. Taking a back undoes this where b lay before X, but not where b
    // came after it.
    Check(OnPlacement("GainStaminaSpendingSpecificStamina"), {{"X !p a", ""},
                                                              {"X b a", "board X(2/1) b a; energy 5"},
                                                              {"b X", ""},
                                                              {"b X a", "board b X(2/1) a; energy 5"},
                                                              {"X b -", ""},
                                                              {"X a b -", ""},
                                                              {"X b a -", "board X(2/1) b; energy 6"},
                                                              {"b X a -", ""},
                                                              {"b X a - a", "board b X(2/1) a; energy 5"},
                                                              {"X b /", ""},
                                                              {"X - b", ""},
                                                              {"X / b -", ""},
                                                              // Paid for in its own round, it gets nothing back.
                                                              {"X / b", "discard f X(2/1)"}});
}

TEST_P(CardEffects, ReduceCostSpendingSpecificStamina) {
    // After b, X is cheaper at once: 10 - 2 - 2 = 6. Placed before b, it is paid in full and one
    // comes back later: 10 - 3 - 2 - 1 + 1 = 5.
    Check(OnPlacement("ReduceCostSpendingSpecificStamina"), {{"X !p a", ""},
                                                             {"b X", "board b X(2/1); energy 6"},
                                                             {"X b a", "board X(2/1) b a; energy 5"},
                                                             {"b X -", ""},
                                                             {"X b -", ""},
                                                             {"X a b -", ""},
                                                             {"X b a -", "board X(2/1) b; energy 6"},
                                                             {"X b /", "discard f X(2/1) b"},
                                                             {"X / b a -", ""},
                                                             {"X / a b", ""}});
    // The cost stops at 0, so b alone is paid for and 8 is left. Playing X and taking it back
    // twice must not gain energy.
    Check(OnPlacement(R"(ReduceCostSpendingSpecificStamina reducedCost="5")"),
          {{"b X", "board b X(0/1); energy 8"}, {"b X - X -", ""}, {"X b -", ""}});
}

using CardEffectLife = test::MatchTest;

TEST_F(CardEffectLife, AnEffectWithoutARevertKeepsItsChanges) {
    Start({Card("X", 1, 1, OnPlacement(R"(CardDraw cardsToDraw="1" drawFrom="Own_Deck")")), Card("a", 1, 1)}, {},
          R"(initialCardDraw="0")");
    Place("X");
    match->TakeBack();

    EXPECT_THAT(TakeErrors(), ElementsAre("[CardEffect.RevertEffect()]: Error during reversal of X, card effect of "
                                          "type CardDraw can not be reverted!"));
    // The drawn card a stays in hand, while X still comes back and its 1 energy is returned.
    EXPECT_EQ(Names(Cards().PlayerHand()), "a X");
    EXPECT_EQ(Match().PlayerEnergy(), 1);
}

TEST_F(CardEffectLife, NothingReachesIntoTheNextMatch) {
    const std::string waiting = OnPlacement("ReduceCostSpendingSpecificStamina");
    const std::string drawing = OnPlacement(R"(CardDraw cardsToDraw="2" drawFrom="Rival_Deck")");
    const std::string rules = R"(startingEnergy="9" cardDrawType="FillHand" maxRounds="1" initialCardDraw="2")";
    const CardPtr partner = Card("b", 2, 1);

    for (const bool isFinished : {true, false}) {
        // X waits for energy to be spent and Y changes how far the hand is refilled, so either
        // would show in the next match if it outlived this one.
        Start({Card("X", 3, 1, waiting), Card("Y", 0, 1, drawing)}, {partner, partner, partner}, rules);
        Place("X");
        Place("Y");
        if (isFinished) match->EndRound();
        // As a view might, which must not keep the effects at work.
        const CardList stillHeld = Cards().ListPlayerCards(PlayerType::Player, true, true, true, true);
        match.reset();
        // No handler may be left once the match is gone, whether it was finished or broken off.
        EXPECT_EQ(HandlerCount(), 0);

        Start({partner, partner}, {}, rules);
        Place("b");
        Place("b");
        // 9 less 2 and 2 for the two partners is 5, so nothing from the last match changed a cost
        // or gave energy back.
        EXPECT_EQ(Match().PlayerEnergy(), 5);
        EXPECT_EQ(Cards().PlayerFillTo(), 1);
    }
}

TEST_F(CardEffectLife, TheEffectForAnEmptyBoardStartsEachMatchAfresh) {
    const CardPtr card = Card("a", 9, 1);
    Start({card}, {}, "", R"(<RoundNotPlayedEffect><ModifyHandRandom effectAmount="1"/></RoundNotPlayedEffect>)");
    match->Resolve();
    match.reset();

    // The new match gets the same settings as the first, and with them the same effect, which has
    // already made a choice there.
    match.emplace(test::MatchSetup{Deck({card}), Deck({}), settings});
    match->EndRound();
    const CardPtr first = InHand("a");
    const int firstScore = first->score();
    EXPECT_GT(firstScore, 1);
    // A choice that was never forgotten would stay with the first card.
    Cards().RemoveCardFromPlayerHand(first);
    Cards().AddCardToPlayerHand(card, true, true, true);
    match->EndRound();
    // The first card is out of the hand and keeps its score, and the card that took its place is
    // chosen instead.
    EXPECT_EQ(first->score(), firstScore);
    EXPECT_GT(InHand("a")->score(), 1);
}

// A card that is free already gains nothing, so that a later surcharge counts in full.
TEST_F(CardEffectLife, ADiscountForGoodKeepsNoneInReserve) {
    for (const std::string& discounting : {OnResolution(R"(ReturnCard returnOtherCard="true" buffAmount="1")"),
                                           OnResolution(R"(ReduceRandomCardsCost reducedCost="1")")}) {
        SCOPED_TRACE(discounting);
        Start({Card("X", 1, 1, discounting)}, {}, R"(initialCardDraw="1")");
        CardPtr free = Card("c", 1, 5)->CreateCopy();
        free->setEnergyBuff(1);
        // ReturnCard looks in the discard pile and the other effect in the hand, so the free card
        // has to lie where it will be found.
        Cards().AddCard(free, PlayerType::Player,
                        discounting.find("Return") != std::string::npos ? CardPlacement::Discard : CardPlacement::Hand,
                        false);
        Place("X");
        match->Resolve();
        ASSERT_EQ(InHand("c"), free);
        // The buff has already brought the cost from 1 to 0. If the further discount took it to
        // -1, the surcharge of 1 below would end at 0 instead of 1.
        EXPECT_EQ(free->rawEnergyCost(), 0);
        free->AddModifier(CardVariableAttributes::Energy, CardModifyType::Debuff, 1);
        EXPECT_EQ(free->energyCost(), 1);
    }
}

TEST_F(CardEffectLife, ItGoesOnForACardThatLeftPlay) {
    Start({Card("X", 0, 1, R"(<onTurnStart><WaitForItEffect effectStrength="5"/></onTurnStart>)"),
           Card("Y", 1, 1, OnPlacement(R"(DiscardAllCardsAndGiveHype discardCardswithCost="0")")), Card("a", 1, 1)},
          {});
    // X costs 0, so Y removes it from the hand. Its effect still gives 5 to the card placed in the
    // next round: 1 + 5 = 6.
    Place("Y");
    match->EndRound();
    Place("a");
    EXPECT_EQ(Cards().PlayerResolutionHypeScore(), 6);
}

}  // namespace
