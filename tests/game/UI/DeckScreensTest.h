#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "game/SaveData/UserDeckBuildData.h"
#include "game/SaveData/UserProfileData.h"
#include "match/Characters/GlobalSelection.h"
#include "match/Characters/PlayableCharacter.h"
#include "tests/game/WholeGameTest.h"

namespace test {

/// A returning player in the shipped menu, and what the character and deck screens show them.
class DeckScreensTest : public WholeGameTest {
protected:
    using Names = std::vector<std::string>;

    DeckScreensTest() { SetUpReturningPlayer(); }

    /// Starts the game and waits for the main menu to come to rest.
    void StartMenu();
    /// Taps, and waits for whatever opens to come to rest.
    void Go(const std::string& button);
    /// The quickest tap there is. The next frame is the one that acts on it.
    void BeginTap(const std::string& name);
    void Give(CurrencyType currency, int amount);
    static void UnlockEveryCard();

    static std::shared_ptr<PlayableCharacter> Character(const std::string& key);
    static engine::Object& Showing(const std::string& name);
    static bool IsOn(const std::string& toggle);
    static bool IsPressable(const std::string& name);
    /// The names of everything that a finger could press right now.
    static Names Pressable();
    /// How many copies of that sound are playing.
    static int Playing(const std::string& sound);

    // Cards go by the names of their files.
    static Names NamesOf(const CardList& cards);
    static Names InList(const std::string& list);
    static Names InSlot(const std::string& characterKey, int slot);
    static Names HandedOver() { return NamesOf(GlobalSelection::PlayerDeck->cards); }

    const engine::Tracked listener;
};

}  // namespace test
