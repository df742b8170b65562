/*
 * Plays thousands of seeded random matches and checks rules that must hold whatever the cards do:
 * no card in two places, no negative energy, one match end, nothing left behind. Play seeds the
 * generator, builds both decks and the settings, runs PlayMatch and then inspects what the
 * destroyed match leaves. The helpers draw from that one generator, so adding or reordering a draw
 * changes the match that a seed gives. Cards authored for a seed gather in _authored, where later
 * cards and effects pick them up again, and cards met in play gather in _seen.
 */
#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "match/Cards/CardEffects/GenerateCard.h"
#include "match/Cards/CardEffects/GenerateCardWithCombination.h"
#include "tests/match/MatchTest.h"

namespace {

using engine::Random;
using engine::Words;
using enum PlayerType;
using Choices = std::vector<std::string_view>;

// Effects that work without a card of their own, which lets RandomSettings use them for
// RoundNotPlayedEffect. RandomEffect checks the split against NeedsItsCard, so a new effect must
// go into the matching list. The space before a closing quote keeps names apart where the literals
// join.
constexpr std::string_view kEffectsWithoutCard =
    "CardDraw CardDrawHighestCost CopyHighestCostCard CopyRandomCard GenerateCard GenerateCardWithCombination "
    "DiscardCard ShuffleAndDraw IncreaseHypeScoreOfFirst ModifyEnergy ModifyCardByCardsPlayed ModifyHandRandom "
    "ReduceRandomCardsCost SwapAttributes NextCardHypeSum ModifyCardsByType ";
constexpr std::string_view kEffectsWithCard =
    "DiscardAllCardsAndGiveHype ReturnCard CheckRivalHandAndAddHype ModifyHypeScoreByType NoHypeAddScore "
    "NextCardMultipler NextCardReduceStamina WaitForItEffect DynamicCardAttributes ModifyHypeByStamina ModifyHypeScore "
    "ModifyHypeScoreWithCombination GainStaminaSpendingSpecificStamina ReduceCostSpendingSpecificStamina";
// Trial values for ChoicesFor. The 3 must stay last, because RandomEffect takes a field whose last
// accepted value is 3 for a number.
constexpr std::string_view kValues =
    "true false HypeOnly Buff Debuff Charge Score Energy Self Rival Own_Hand Own_Deck Own_Discard Rival_Hand "
    "Rival_Deck Rival_Discard PlayedAlone DiscardEmpty HandEmpty AlwaysReturn PlayedTogether PlayedAlongType "
    "AlwaysTrigger FirstCardPlayed LastCardPlayed FirstPlayedCard -1 0 1 2 3";
constexpr int kLargest = std::numeric_limits<int>::max();

bool OneIn(int chances) {
    return Random::Range(0, chances) == 0;
}

// The list must not be empty, as there would be no index to draw; callers that draw from _authored
// test it first.
template <class T>
T AnyOf(const std::vector<T>& list) {
    return list[Random::Range(0, static_cast<int>(list.size()))];
}

/// Random cards with every effect in every slot, under random rules, played by someone who cannot make up their mind.
class RandomMatches : public test::MatchTest {
public:
    // Runs the seeds firstSeed to firstSeed + count - 1 and stops after the first one that fails.
    void Play(int firstSeed, int count) {
        engine::Log::SetThreshold(engine::Log::Level::Warning);
        for (int seed = firstSeed; seed < firstSeed + count && !HasFailure(); ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed);
            Random::Seed(seed);
            _authored.clear();
            // Braces evaluate from left to right, so the decks are authored first and a
            // RoundNotPlayedEffect can generate one of their cards.
            match.emplace(test::MatchSetup{RandomDeck(), RandomDeck(), settings = RandomSettings()});
            PlayMatch();
            match.reset();

            EXPECT_EQ(HandlerCount(), 0);
            // With the match destroyed, a card that still lives is held by a leftover reference.
            // The exchange also empties _seen for the next seed.
            for (const auto& card : std::exchange(_seen, {})) EXPECT_TRUE(card.expired());
            EXPECT_THAT(TakeErrors(), testing::Each(testing::EndsWith("can not be reverted!")));
        }
    }

    /// Mixes in numbers at the limits of an int.
    bool isExtreme = false;

private:
    void PlayMatch() {
        // Local, so its two handlers are gone before Play expects a handler count of 0.
        engine::Subscriptions listening;
        int endings = 0;
        listening.Add(GameEvents::MatchEnd, this, [&] { ++endings; });
        listening.Add(GameEvents::EnergyUpdate, this, [](int energy, PlayerType) { EXPECT_GE(energy, 0); });

        // Under total points, hype given before the first round is in the total, though the round's reset took it off
        // the round score.
        const bool isRunningTotal = Match().MatchSettings().victoryCondition == MatchVictoryCondition::TotalPoints;
        // Under total points, a total of 5 with 2 of it from the current round starts the sum at
        // 3. If that round ends on 6, the total must be 9.
        PerSide<std::int64_t> sums;
        for (const PlayerType side : {Player, Rival}) {
            sums[side] = Match().TotalScore(side) - (isRunningTotal ? Match().RoundScore(side) : 0);
        }
        while (Match().MatchInProgress()) {
            for (int moves = Random::Range(0, 12); moves > 0; --moves) Move();
            // Walks away from about one round in forty, so that Play also destroys matches still
            // in progress. The check on endings is skipped then.
            if (OneIn(40)) return;
            match->Resolve();
            CheckZones();
            for (const PlayerType side : {Player, Rival}) {
                sums[side] += Match().RoundScore(side);
                if (!isExtreme) EXPECT_EQ(Match().TotalScore(side), sums[side]);
            }
            Match().EndTurn();
            if (OneIn(2)) match->Step();
        }
        EXPECT_EQ(endings, 1);
    }

    // The rival moves one time in three. The player takes a card back one time in three if one is
    // placed, and otherwise places one; with no affordable card the move changes nothing.
    void Move() {
        const PlayerType side = OneIn(3) ? Rival : Player;
        if (side == Player && OneIn(3) && !Cards().PlayerTurnResolution().empty()) {
            match->TakeBack();
        } else if (const CardPtr card = PickAtRandom(match->Affordable(side))) {
            match->Place(card, side);
        }
        CheckZones();
    }

    void CheckZones() {
        // One set serves both sides, so a card held by both counts as a duplicate too.
        std::set<CardPtr> cards;
        for (const PlayerType side : {Player, Rival}) {
            for (const CardPtr& card : Cards().ListPlayerCards(side, true, true, true, true)) {
                if (!cards.insert(card).second) ADD_FAILURE() << "a card is in two places";
                if (card->isBaseCard()) ADD_FAILURE() << "an authored card is in play";
                _seen.insert(card);
            }
        }
        EXPECT_TRUE(match->ShownHand().hand == Cards().PlayerHand());
    }

    // Both bounds are included. With isExtreme, one draw in nine gives the smallest int and two in
    // nine the largest.
    int Number(int min, int max) const {
        if (isExtreme && OneIn(3)) return OneIn(3) ? -kLargest - 1 : kLargest;
        return Random::Range(min, max + 1);
    }

    std::shared_ptr<MatchSettingsScriptable> RandomSettings() {
        auto rules = std::make_shared<MatchSettingsScriptable>();
        rules->victoryCondition = static_cast<MatchVictoryCondition>(Random::Range(0, 2));
        rules->roundPriority = static_cast<RoundPriorityType>(Random::Range(0, 2));
        rules->cardDrawType = static_cast<CardDrawType>(Random::Range(0, 2));
        rules->maxRounds = Random::Range(1, 7);
        rules->initialCardDraw = Random::Range(0, 6);
        rules->cardsPerRound = Random::Range(0, 3);
        rules->fillTo = Random::Range(0, 6);
        rules->shufflePlayerDeck = OneIn(2);
        // The clamp turns the smallest int into 0, since PlayMatch expects energy not to be
        // negative.
        rules->startingEnergy = std::max(0, Number(0, 6));
        rules->additionalEnergyPerRound = Number(-1, 2);
        if (OneIn(2)) rules->RoundNotPlayedEffect = RandomEffect(AnyOf(_effectsWithoutCard));
        return rules;
    }

    std::shared_ptr<DeckScriptable> RandomDeck() {
        CardList cards(Random::Range(0, 13));
        // About one slot in five repeats a card, and the second deck may repeat one from the
        // first.
        for (CardPtr& card : cards) card = !_authored.empty() && OneIn(5) ? AnyOf(_authored) : RandomCard();
        return Deck(cards);
    }

    CardPtr RandomCard() {
        const auto card = std::make_shared<CardScriptable>();
        card->setBaseID(engine::Guid::New());
        card->energyBase = Number(0, 3);
        card->scoreBase = Number(0, 9);
        card->type = static_cast<CardType>(Random::Range(0, 4));
        // onPlacement is listed three times so that it is drawn three times in seven.
        const std::vector<CardScriptable::EffectSlot> slots = {
            &CardScriptable::onPlacement,  &CardScriptable::onPlacement,           &CardScriptable::onPlacement,
            &CardScriptable::onResolution, &CardScriptable::onTurnResolutionStart, &CardScriptable::onTurnStart,
            &CardScriptable::onMatchStart};
        // Up to two effects; a second one drawn for the same slot replaces the first.
        for (int effects = Random::Range(0, 3); effects > 0; --effects) {
            const std::string_view name = AnyOf(OneIn(2) ? _effectsWithCard : _effectsWithoutCard);
            // No hand view expects a card to leave the board in the act of being placed.
            (*card).*(name == "ReturnCard" ? &CardScriptable::onResolution : AnyOf(slots)) = RandomEffect(name);
        }
        // Added last, so the card's effects can generate cards authored before it but not the card
        // itself. That keeps the shared pointers free of cycles.
        return _authored.emplace_back(card);
    }

    std::shared_ptr<CardEffect> RandomEffect(std::string_view name) {
        // It announces every single point that it takes back.
        if (isExtreme && name == "ReduceRandomCardsCost") return nullptr;

        const engine::TypeInfo& type = *engine::TypeInfo::Find(name);
        const std::shared_ptr<engine::Described> effect = type.create();
        for (const engine::FieldInfo& field : type.fields) {
            const Choices& choices = ChoicesFor(type, field);
            if (choices.empty()) continue;
            const bool isNumber = choices.back() == "3";
            // Numbers are drawn afresh instead of from the choices, which lets the limits of an
            // int in.
            const std::string value = isNumber ? std::to_string(Number(-1, 3)) : std::string(AnyOf(choices));
            field.read(effect.get(), engine::Source(value));
        }
        const CardList generated = _authored.empty() ? CardList() : CardList{AnyOf(_authored)};
        if (auto* generator = dynamic_cast<GenerateCard*>(effect.get())) generator->cardsToGenerate = generated;
        if (auto* generator = dynamic_cast<GenerateCardWithCombination*>(effect.get())) {
            generator->cardsToGenerate = generated;
        }
        auto made = std::static_pointer_cast<CardEffect>(effect);
        EXPECT_EQ(made->NeedsItsCard(), std::ranges::count(_effectsWithCard, name) > 0) << name;
        return made;
    }

    /// The values that the field accepts.
    const Choices& ChoicesFor(const engine::TypeInfo& type, const engine::FieldInfo& field) {
        // Keyed by the field's address and filled on first sight. The trials draw no random
        // numbers, so a seed does not depend on what is already cached.
        const auto [known, isNew] = _choices.try_emplace(&field);
        for (const std::string_view value : isNew ? Words(kValues) : Choices()) {
            try {
                // Reads into a throwaway object; a value that the field rejects throws and is left
                // out.
                field.read(type.create().get(), engine::Source(value));
                known->second.push_back(value);
            } catch (const std::exception&) {
                continue;
            }
        }
        return known->second;
    }

    const Choices _effectsWithCard = Words(kEffectsWithCard);
    const Choices _effectsWithoutCard = Words(kEffectsWithoutCard);
    std::map<const engine::FieldInfo*, Choices> _choices;
    CardList _authored;
    // Weak pointers watch the cards without keeping them alive. owner_less orders them by control
    // block, which still works once a card is gone.
    std::set<std::weak_ptr<CardScriptable>, std::owner_less<>> _seen;
};

TEST_F(RandomMatches, KeepTheRules) {
    Play(1, 3000);
}

// The totals are not compared with the sums here, as those may leave the range of an int.
TEST_F(RandomMatches, SurviveNumbersAtTheLimits) {
    isExtreme = true;
    Play(10001, 1000);
}

}  // namespace
