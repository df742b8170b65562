/*
 * Plays the game with random gestures in stretches of at most 125, and after each one returns to
 * the menu and checks that the player's records still agree with each other. Meanwhile a hook on
 * the driver's frames switches drawing and window width, and event handlers count matches for the
 * closing tally. Decks, widths and the last wandering draw on the driver's dice, so an added or
 * dropped draw changes what a given seed plays.
 */
#include <fmt/core.h>

#include <algorithm>
#include <iostream>
#include <set>

#include "core/Currency/Currency.h"
#include "core/Events/GameEvents.h"
#include "engine/base/Time.h"
#include "engine/data/Assets.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "game/SaveData/PlayerRecords.h"
#include "match/Cards/CardScriptable.h"
#include "match/Characters/GlobalSelection.h"
#include "match/Characters/PlayableCharacter.h"
#include "match/Characters/PlayableCharacterList.h"
#include "tests/playtest/driver/Campaign.h"
#include "tests/playtest/driver/Driver.h"
#include "tests/playtest/driver/Dump.h"
#include "tests/playtest/driver/Monkey.h"
#include "tests/soak/Soak.h"

namespace soak {
namespace {

using playtest::Failure;

constexpr int kGesturesPerStretch = 125;
// The two intervals share no factor, so a frame is both drawn and resized only once in 997 * 1511
// = 1,506,467 frames.
constexpr int kFramesBetweenDraws = 997;
constexpr int kFramesBetweenResizes = 1511;
constexpr int kFortune = 1'000'000;
// Counts the character's own card, which leaves room for 11 others.
constexpr int kDeckSize = 12;
/// Narrowest, usual and widest.
constexpr int kWindowWidths[] = {360, 480, 630};
constexpr int kWindowHeight = 270;

// Compares base IDs, so two separate card objects of the same kind are duplicates too.
void RequireDistinct(const CardList& cards, std::string_view where) {
    std::set<engine::Guid> kinds;
    for (const CardPtr& card : cards) {
        if (!kinds.insert(card->baseID()).second) throw Failure(fmt::format("a card is in {} twice", where));
    }
}

class MonkeyRun final : public engine::Tracked {
public:
    explicit MonkeyRun(std::uint64_t seed)
        : _driver({.scene = "Menu", .seed = seed, .width = kWindowWidths[2], .height = kWindowHeight}),
          _records(Await(PlayerRecords::Load())) {
        if (seed % 2 == 0) Await(Currency::AddCurrency(CurrencyType::SC, kFortune));
        GameEvents::MatchStart.Add(this, [this] { ++_matchesStarted; });
        GameEvents::MatchEnd.Add(this, [this] { ++_matchesEnded; });
        // Set only once the records are loaded, so the frames spent waiting for them draw nothing
        // from the dice here.
        _driver.onFrame = [this] { DrawAndResizeNowAndThen(); };
    }

    /// Left to itself a monkey spoils its deck and leaves every match, so every other stretch keeps it in one.
    void PlayStretch(int gestures) {
        // Counted before the choice, so the first stretch roams freely, the second starts in a
        // match, and so on by turns.
        ++_stretches;
        Play(gestures, _stretches % 2 == 0);
        playtest::ReturnToMenu(_driver);
        RequireSoundRecords();
    }

    /// So that the game is quit in the middle of something.
    void WanderOff() {
        // Makes 0 to 124 gestures and, unlike a stretch, neither returns to the menu nor checks
        // the records.
        const bool isInMatch = _driver.Dice()() % 2 == 0;
        Play(static_cast<int>(_driver.Dice()() % kGesturesPerStretch), isInMatch);
    }

    std::string Tally() const {
        return fmt::format("{} returns to the menu, {} matches started, {} finished, {} cards and {} characters owned",
                           _stretches, _matchesStarted, _matchesEnded, _records.decks->unlockedCards.size(),
                           _records.profile->unlockedCharacters.size());
    }

private:
    template <class T>
    T Await(const engine::Task<T>& task) {
        // The task needs frames to complete, so the driver keeps running until its result can be
        // read.
        _driver.Until([&] { return task.IsCompleted(); }, "a record or the wallet");
        return task.Result();
    }

    void DrawAndResizeNowAndThen() {
        const auto frame = engine::Time::Frame();
        _driver.SetDrawing(frame % kFramesBetweenDraws == 0);
        if (frame % kFramesBetweenResizes == 0)
            engine::Screen::SetPixelSize(kWindowWidths[_driver.Dice()() % 3], kWindowHeight);
    }

    void Play(int gestures, bool isInMatch) {
        // Named to the monkey so that it stays in the match.
        static const std::string kWaysOut[] = {"LeaveButton", "BackButton"};
        if (!isInMatch) return playtest::PlayMonkey(_driver, gestures);
        EnterMatch();
        playtest::PlayMonkey(_driver, gestures, kWaysOut);
    }

    /// With a full deck, drawn at random from the cards that the player owns.
    void EnterMatch() {
        const auto character = GlobalSelection::PlayerCharacter();
        CardList cards = _records.decks->unlockedCards;
        for (const auto& anyone : engine::Assets::Load<PlayableCharacterList>("characters/all")->Characters()) {
            // Takes out the own card of every character, the selected one included. Otherwise that
            // card could be in the deck twice once it is added below, and RequireDistinct would
            // fail.
            std::erase_if(cards, [&](const CardPtr& card) { return card->baseID() == anyone->actorCard->baseID(); });
        }
        std::ranges::shuffle(cards, _driver.Dice());
        // The shuffle comes first, so the cut to 11 leaves a random choice; the character's card
        // then makes 12.
        cards.resize(kDeckSize - 1);
        cards.push_back(character->actorCard);
        _records.decks->DeckAt(character->ID(), GlobalSelection::PlayerDeckIndex)->cards = cards;
        engine::Scenes::Load("Menu");
        playtest::ReturnToMenu(_driver);
        _driver.Tap("PlayButton");
        _driver.Tap("StartMatchButton");
    }

    // Throws at the first broken rule: characters and cards are owned once, the selected character
    // is owned, and each custom deck holds 1 to 12 distinct, owned cards.
    void RequireSoundRecords() const {
        const auto& owned = _records.profile->unlockedCharacters;
        // The set drops duplicates, so a smaller size means that some character is listed twice.
        if (std::set(owned.begin(), owned.end()).size() != owned.size()) throw Failure("a character is owned twice");
        if (std::ranges::count(owned, GlobalSelection::PlayerCharacter()->ID()) == 0) {
            throw Failure("the selected character is not owned");
        }
        RequireDistinct(_records.decks->unlockedCards, "the collection");
        for (const auto& [character, slots] : _records.decks->customCharacterDecks) {
            for (const auto& [slot, deck] : slots) {
                RequireDistinct(deck->cards, "a deck");
                const auto isOwned = [this](const CardPtr& card) { return _records.decks->HasUnlocked(*card); };
                if (!std::ranges::all_of(deck->cards, isOwned)) throw Failure("a deck holds a card that is not owned");
                if (deck->cards.empty() || deck->cards.size() > kDeckSize) throw Failure("a deck is empty or overfull");
            }
        }
    }

    // Must stay above the records: members are initialised in this order, and loading the records
    // already uses the driver.
    playtest::Driver _driver;
    PlayerRecords _records;
    int _stretches = 0;
    int _matchesStarted = 0;
    int _matchesEnded = 0;
};

}  // namespace

void LongMonkey(int gestures, std::uint64_t seed) {
    // Lives outside the try block, so the game is still up when the handler dumps its state.
    MonkeyRun run(seed);
    try {
        // 300 gestures make stretches of 125, 125 and 50.
        for (int left = gestures; left > 0; left -= kGesturesPerStretch) {
            run.PlayStretch(std::min(left, kGesturesPerStretch));
        }
    } catch (const Failure&) {
        playtest::Dump(std::cout);
        throw;
    }
    fmt::print("seed {}: {} gestures, {}\n", seed, gestures, run.Tally());
    run.WanderOff();
}

}  // namespace soak
