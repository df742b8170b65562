/*
 * Gives tests of the older screens a game that already runs at the menu, with loaded records that
 * can be changed before Open loads the scene under test. The lookups throw when an object does not
 * show.
 */
#pragma once

#include "core/Currency/Currency.h"
#include "engine/data/Assets.h"
#include "engine/scene/Scenes.h"
#include "match/Cards/CardScriptable.h"
#include "match/Characters/GlobalSelection.h"
#include "match/Characters/PlayableCharacter.h"
#include "tests/game/WholeGameTest.h"
#include "tests/playtest/driver/Sight.h"

namespace test {

/// A returning player at the menu, whose records and coins a test may change before it opens an older scene.
class OlderScreensTest : public WholeGameTest {
protected:
    void SetUp() override {
        // The store can only be prepared before Start, as the earlier run is forked and the edit
        // needs a store that no game has open.
        SetUpReturningPlayer();
        Start("Menu");
    }

    void Open(const std::string& scene) {
        engine::Scenes::Load(scene);
        game->Wait(1);
    }
    void SetCoins(int coins) {
        // The wallet takes a difference, not a balance: going from 400 to 150 asks for -250. It
        // answers later, hence the wait.
        Currency::ModifyCurrency(CurrencyType::SC, coins - Coins());
        game->Until([coins] { return Coins() == coins; }, "the coins");
    }

    static engine::Object& Showing(const std::string& name) {
        engine::Object* object = playtest::Sight::FindShowing(name);
        if (!object) throw playtest::Failure(name + " does not show");
        return *object;
    }
    // False means that the object shows but cannot be pressed. One that does not show throws, so a
    // wrong name cannot pass for a dead button.
    static bool CanPress(const std::string& name) { return playtest::Sight::IsPressable(Showing(name)); }
    static CardPtr Card(const std::string& name) { return engine::Assets::Load<CardScriptable>("cards/" + name); }
    static std::string Player() { return GlobalSelection::PlayerCharacter()->actorKey; }
};

}  // namespace test
