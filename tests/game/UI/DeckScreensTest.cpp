/*
 * Turns the names of objects on the screen into taps and answers for the character and deck tests.
 * Actions go through the running driver and then let frames pass, while questions look at what
 * Sight finds at that moment. What is missing ends the test with an exception instead of giving a
 * false answer. Questions about records need a started game that has loaded them.
 */
#include "tests/game/UI/DeckScreensTest.h"

#include "core/Audio/PlayAndRemove.h"
#include "core/Currency/Currency.h"
#include "engine/audio/AudioClip.h"
#include "engine/data/Assets.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Toggle.h"
#include "match/Cards/CardScriptable.h"
#include "match/Cards/CardsDatabase.h"
#include "match/UI/Cards/CardDisplay.h"
#include "tests/playtest/driver/Sight.h"

namespace test {

using namespace engine;
using playtest::Sight;

void DeckScreensTest::StartMenu() {
    Start("Menu").Until([] { return Sight::Aim("PlayButton").has_value(); }, "the main menu");
}

void DeckScreensTest::Go(const std::string& button) {
    game->Tap(button);
    // The wait is a fixed time, so it also serves buttons that close something or do nothing. A
    // change that takes longer than 0.6 seconds would still be moving when the test looks.
    game->Wait(0.6f);
}

void DeckScreensTest::BeginTap(const std::string& name) {
    Input::MoveMouse(Sight::Aim(name).value());
    Input::PressMouse();
    game->Step();
    // No step follows the release, so it is still unhandled on return and the caller decides what
    // happens before the next frame.
    Input::ReleaseMouse();
}

void DeckScreensTest::Give(CurrencyType currency, int amount) {
    const auto payment = Currency::AddCurrency(currency, amount);
    // The wallet answers some frames later. Waiting here lets the caller read the new balance at
    // once.
    game->Until([&] { return payment.IsCompleted(); }, "the wallet");
}

void DeckScreensTest::UnlockEveryCard() {
    for (const CardPtr& card : Assets::Load<DeckScriptable>("decks/all-cards")->cards) {
        // This changes the record in memory, so the game has to be running already.
        Record<UserDeckBuildData>().Unlock(card);
    }
}

std::shared_ptr<PlayableCharacter> DeckScreensTest::Character(const std::string& key) {
    return Assets::Load<PlayableCharacter>("characters/" + key);
}

Object& DeckScreensTest::Showing(const std::string& name) {
    Object* object = Sight::FindShowing(name);
    if (!object) throw playtest::Failure(name + " does not show");
    return *object;
}

bool DeckScreensTest::IsOn(const std::string& toggle) {
    return Showing(toggle).Require<Toggle>().IsOn();
}

bool DeckScreensTest::IsPressable(const std::string& name) {
    return Sight::IsPressable(Showing(name));
}

DeckScreensTest::Names DeckScreensTest::Pressable() {
    Names names;
    for (Object* object : Sight::PointerListeners()) {
        // Listeners that cannot be pressed right now are left out, and the names keep the order in
        // which Sight lists them.
        if (Sight::IsPressable(*object)) names.push_back(object->Name());
    }
    return names;
}

int DeckScreensTest::Playing(const std::string& sound) {
    const auto clip = Assets::Load<AudioClip>("sounds/" + sound);
    int count = 0;
    for (const auto& player : Scenes::FindAll<PlayAndRemove>()) {
        // Clips are compared by pointer, so a sound counts only if its player holds the very
        // object that the load returned.
        if (player->IsPlaying() && player->AudioClip() == clip) ++count;
    }
    return count;
}

DeckScreensTest::Names DeckScreensTest::NamesOf(const CardList& cards) {
    Names names;
    // The name is taken from the database's card with the same base ID, so a copy made for a deck
    // answers to the same name as its original. A card that the database lacks throws.
    for (const CardPtr& card : cards) names.push_back(CardsDatabase::cardsByGUID().at(card->baseID())->Name());
    return names;
}

DeckScreensTest::Names DeckScreensTest::InList(const std::string& list) {
    CardList cards;
    for (const auto& view : Showing(list).GetAllInChildren<CardDisplay>()) cards.push_back(view->CurrentCard());
    return NamesOf(cards);
}

DeckScreensTest::Names DeckScreensTest::InSlot(const std::string& characterKey, int slot) {
    const auto deck = Record<UserDeckBuildData>().DeckAt(Character(characterKey)->ID(), slot);
    // A slot without a deck gives the same empty list as a deck without cards.
    return deck ? NamesOf(deck->cards) : Names();
}

}  // namespace test
