/*
 * Runs the first part of a long playtest script and judges what it leaves behind. One test
 * restarts the game afterwards, checks the stored coins, wins and cards against each other, and
 * plays on until the campaign's promotion. The other plays the same script once per language on a
 * small screen, with a handler on onFrame that collects texts and button sizes as they appear. Its
 * findings are judged after the script has ended, so one run reports all faults together.
 */
#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/base/Time.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "game/SaveData/UserDeckBuildData.h"
#include "game/SaveData/UserStatsData.h"
#include "match/Campaign/CampaignData.h"
#include "tests/game/WholeGameTest.h"
#include "tests/playtest/driver/Campaign.h"
#include "tests/playtest/driver/Script.h"
#include "tests/playtest/driver/Sight.h"

namespace {

using namespace testing;

class Journey : public test::WholeGameTest {
protected:
    /// Up to the restart, and without the screenshots.
    static std::stringstream FirstSitting() {
        std::ifstream file(test::SourceFolder() + "/tests/playtest/scripts/journey.play");
        std::stringstream script;
        for (std::string line; std::getline(file, line) && line != "restart";) {
            // A screenshot becomes an empty line instead of vanishing, so the commands after it
            // keep their line numbers.
            script << (line.starts_with("shot") ? "" : line) << '\n';
        }
        return script;
    }
};

// What the script cannot read off the screen, because it depends on how the matches went.
TEST_F(Journey, TheBooksBalanceAfterARestartAndTheCampaignGoesOnToItsPromotion) {
    InEarlierRun([this] {
        std::stringstream script = FirstSitting();
        playtest::RunScript(Start(), script, std::cout);
    });
    Start("Menu");
    const int wins = Record<UserStatsData>().wins;
    // A reference to the live record, so the loop below sees the promotion's mark change while
    // matches are played.
    const CampaignData& campaign = Record<CampaignData>();
    // Starts from 100 coins, adds 100 for each win and takes off the 50 and 400 that the script
    // spends. With 4 wins that leaves 100 + 400 - 450 = 50.
    EXPECT_EQ(Coins(), 100 + 100 * wins - 50 - 400);
    EXPECT_EQ(campaign.FinishedMatches, wins);
    // The twelve cards of the start and the two gained in the first sitting.
    EXPECT_THAT(Record<UserDeckBuildData>().unlockedCards, SizeIs(12 + 2));

    for (const char* button :
         {"CharactersButton", "comet-button", "BackButton", "DeckButton", "DeckSlot1", "CloseButton"}) {
        game->Tap(button);
    }
    bool wasCongratulated = false;
    // Watches each frame, because the popup may come and be closed while PlayCampaign is at work.
    // Once seen, it stays noted.
    game->onFrame = [&] { wasCongratulated |= Shows("PromotionCloseButton"); };
    // Lost matches bring the promotion no nearer, so the limit keeps the loop from running without
    // end.
    for (int match = 0; match < 200 && !campaign.ShowedPromotionPopup; ++match) playtest::PlayCampaign(*game, 1);
    // One more match shows that the campaign can still be played after the promotion.
    playtest::PlayCampaign(*game, 1);
    game->onFrame = nullptr;
    EXPECT_TRUE(wasCongratulated);
}

class JourneyInLanguage : public Journey, public WithParamInterface<std::string> {};

TEST_P(JourneyInLanguage, EveryTextFitsAndEveryButtonSuitsAFingerOnTheNarrowestScreen) {
    constexpr int kFramesBetweenLooks = 15;
    constexpr float kFingerWidth = 95.5f;
    // Stored before the game starts, so that the first screen already appears in this language.
    Store("Language", GetParam());
    game.emplace(playtest::Options{.data = data->Path(), .width = 1024, .height = 768});

    std::set<std::string> seen;
    // A set, so that a fault seen in many frames is listed once.
    std::set<std::string> faulty;
    // The largest that each was seen, since panels grow as they enter.
    std::map<std::string, float> buttonSizes;
    game->onFrame = [&] {
        if (engine::Time::Frame() % kFramesBetweenLooks != 0) return;
        for (engine::Object* object : playtest::Sight::VisibleUi()) {
            if (playtest::Sight::IsPressable(*object)) {
                const engine::Rect area = playtest::Sight::AreaOf(*object);
                float& size = buttonSizes[object->Path()];
                // The shorter side counts: a button of 300 by 80 is noted as 80 and would fail. A
                // new entry starts at 0, so the first look sets it.
                size = std::max(size, std::min(area.Width(), area.Height()));
            }
            auto* label = object->Get<engine::Label>();
            if (!label) continue;
            seen.insert(label->Text());
            // Text keys end in ".Key". With a star behind it, the label shows the key in place of
            // a translation.
            const bool isUntranslated = label->Text().find(".Key*") != std::string::npos;
            if (isUntranslated || label->Overflows() || label->HasMissingGlyph()) {
                faulty.insert(object->Path() + ": " + label->Text());
            }
        }
    };
    std::stringstream script = FirstSitting();
    // A script that breaks off is noted as a failure, and the test still goes on to report the
    // texts and sizes it has collected.
    EXPECT_NO_THROW(playtest::RunScript(*game, script, std::cout));
    // The promotion lies beyond the script's last match.
    Record<CampaignData>().CurrentChapter = 3;
    for (const char* button : {"CharactersButton", "comet-button", "BackButton", "DeckButton", "DeckSlot1",
                               "CloseButton", "PlayButton", "PromotionCloseButton"}) {
        game->Tap(button);
        // Gives each screen time to open fully and to meet at least one of the looks.
        game->Wait(1);
    }
    game->onFrame = nullptr;

    // Guards the next check: an empty list of faults means nothing if hardly any text was seen.
    EXPECT_THAT(seen, SizeIs(Gt(100)));
    EXPECT_THAT(faulty, IsEmpty());
    for (const auto& [path, size] : buttonSizes) EXPECT_GE(size, kFingerWidth) << path;
}

INSTANTIATE_TEST_SUITE_P(All, JourneyInLanguage, Values("en", "pt-BR", "ar", "de", "es", "fr", "it", "ru", "tr", "uk"));

}  // namespace
