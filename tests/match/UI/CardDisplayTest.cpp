/*
 * Shows cards in views built from the real templates and checks the numbers, frames, materials,
 * texts and input handling that result. Most tests call Make, hand a card to the view through
 * DisplayCard and read the outcome back with Part and Number. The list and summary tests load a
 * small scene of their own instead.
 */
#include "core/Localize/TextLocalization.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/Device.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/drawing/Image.h"
#include "match/UI/Cards/CardDisplay.h"
#include "match/UI/Cards/CardDisplaySummary.h"
#include "match/UI/Cards/PropogateDrag.h"
#include "tests/match/UI/TableTest.h"

namespace {

using engine::Assets;
using engine::Image;
using engine::Label;
using Localize::TextLocalization;

// Make has to run before Part and Number, which look things up through view. Paths start at the
// object that carries the CardDisplay, so "../Flag" leads to something beside the card.
class CardView : public test::TableTest {
public:
    /// `content` goes into the card's object.
    void Make(const std::string& content = "", const std::string& base = "ui/card") {
        // Lets a test call Make again and still have a single view alive.
        if (root) root->DestroyNow();
        root = engine::Instantiate(Assets::Load<engine::Template>(
            Write(fmt::format(R"(<Object name="View" template="{}">{}</Object>)", base, content))));
        view = root->GetInChildren<CardDisplay>();
    }
    template <class T>
    T& Part(const std::string& path) const {
        return view->Owner().Find(path)->Require<T>();
    }
    /// The number, followed by + under a green mark and by - under a red one.
    std::string Number(const std::string& badge) const {
        // The sign comes from comparing the mark's green and red, and it is added only while the
        // mark is active; an unchanged number stands alone.
        const Image& mark = Part<Image>("Face/" + badge + "/Mark");
        const char* sign = mark.color.g > mark.color.r ? "+" : "-";
        return Part<Label>("Face/" + badge + "/Value").Text() + (mark.Owner().IsActive() ? sign : "");
    }

    engine::Ref<engine::Object> root;
    engine::Ref<CardDisplay> view;
};

// The card starts at 3 and 3. A buff of 1 raises hype to 4 and lowers the cost to 2, both marked
// green. A debuff of 5 would take hype to -2, which is shown as 0, and takes the cost to 8. Equal
// buff and debuff cancel out and leave no mark.
TEST_F(CardView, MarksChangedNumbersUnlessItShowsBaseValues) {
    const struct {
        int buff, debuff;
        const char *hype, *cost;
    } cases[] = {{1, 0, "4+", "2+"}, {0, 5, "0-", "8-"}, {2, 2, "3", "3"}};

    Make();
    const auto plainStyle = Part<Label>("Face/Hype/Value").Style();
    const CardPtr card = Card("a", 3, 3);
    // The cases share one card, so each sets all four values to replace those of the case before.
    for (const auto& [buff, debuff, hype, cost] : cases) {
        card->setScoreBuff(buff);
        card->setEnergyBuff(buff);
        card->setScoreDebuff(debuff);
        card->setEnergyDebuff(debuff);
        view->DisplayCard(card);
        EXPECT_EQ(Number("Hype"), hype);
        EXPECT_EQ(Number("Energy"), cost);
        // The hype label departs from its plain style exactly when buff and debuff differ.
        EXPECT_EQ(Part<Label>("Face/Hype/Value").Style() == plainStyle, buff == debuff);
    }

    Make(R"(<CardDisplay _blockBuffs="true"/>)");
    card->ClearBuffs();
    view->DisplayCard(card);
    // The two texts are joined, so "33" is an unmarked 3 from each badge.
    EXPECT_EQ(Number("Hype") + Number("Energy"), "33");
}

TEST_F(CardView, ShowsTheFrameOfEachType) {
    Make();
    // The first entry names the pair type, from which the braced ones after it are converted.
    for (const auto& [type, frame] : {std::pair{"HypeOnly", "hype-only"},
                                      {"Buff", "buff"},
                                      {"Debuff", "debuff"},
                                      {"Charge", "charge"},
                                      {"Blocking", "blocking"},
                                      {"Special", "special"}}) {
        view->DisplayCard(Card("a", 1, 1, "", type));
        EXPECT_EQ(Part<Image>("Face/Frame").sprite->Name(), std::string("frame-") + frame);
    }
}

// The limit is 2048 megabytes inclusive: at 2048 the art and the frame have no material, at 2049
// both have one. The override is set before Make, so each view is created under the memory size it
// is tested with.
TEST_F(CardView, ALowSpecDeviceGetsNoShaders) {
    const CardPtr card = Card("a", 1, 1);
    card->material = Assets::Load<engine::Material>("graphics/shine");
    for (const int megabytes : {2048, 2049}) {
        engine::Device::Override().memoryMegabytes = megabytes;
        Make("", "ui/card-detail");
        view->DisplayCard(card);
        EXPECT_EQ(Part<Image>("Face/Art").material != nullptr, megabytes > 2048);
        EXPECT_EQ(Part<Image>("Face/Frame").material != nullptr, megabytes > 2048);
    }
}

TEST_F(CardView, HidesWithoutACardAndStillFollowsTheLanguage) {
    Make("", "ui/card-detail");
    Step();
    EXPECT_FALSE(view->Owner().IsActive());

    const auto card = Assets::Load<CardScriptable>("cards/heckle");
    view->DisplayCard(card);
    EXPECT_TRUE(view->Owner().IsActive());
    // Kept to prove that the description changes although the card is hidden during the language
    // switch.
    const std::string english = Part<Label>("../Flag/Description").Text();
    view->HideCard();
    TextLocalization::SelectLanguage("ru");
    // CardName is asked after the switch, so both sides of the comparison are in the new language.
    EXPECT_EQ(Part<Label>("Face/Name").Text(), card->CardName());
    EXPECT_NE(Part<Label>("../Flag/Description").Text(), english);

    view->DisplayCard(card);
    // Showing null must do the same as HideCard and also forget the current card.
    view->DisplayCard(nullptr);
    EXPECT_FALSE(view->Owner().IsActive());
    EXPECT_EQ(view->CurrentCard(), nullptr);
}

TEST_F(CardView, EveryCardsTextsFitInEveryLanguage) {
    const CardList cards = Assets::Load<DeckScriptable>("decks/all-cards")->cards;
    for (const char* base : {"ui/card-flying", "ui/card-detail"}) {
        Make("", base);
        for (const std::string language : {"en", "pt-BR", "ar", "de", "es", "fr", "it", "ru", "tr", "uk"}) {
            // Stops the test if a language cannot be selected, as the texts would otherwise be
            // measured in the previous one.
            ASSERT_TRUE(TextLocalization::SelectLanguage(language));
            for (const CardPtr& card : cards) {
                view->DisplayCard(card);
                // The search starts at the root because the detail template keeps its description
                // beside the card's object. Inactive labels count too, so a text that is hidden at
                // the moment is still measured.
                for (const auto& label : root->GetAllInChildren<Label>(engine::Include::Inactive)) {
                    EXPECT_FALSE(label->Overflows()) << base << ", " << language << ": " << label->Text();
                }
            }
        }
    }
}

// Empty decks are enough, as only the rule matters. Once the match is gone, showing a card brings
// the cost back.
TEST_F(CardView, HidesTheCostOnlyInAMatchWhoseRulesSaySo) {
    Make();
    Start({}, {}, R"(hideEnergy="true")");
    view->DisplayCard(Card("a", 1, 1));
    EXPECT_FALSE(view->Owner().Find("Face/Energy")->IsActive());
    match.reset();
    view->DisplayCard(Card("a", 1, 1));
    EXPECT_TRUE(view->Owner().Find("Face/Energy")->IsActive());
}

TEST_F(CardView, TheSelectionBorderTradesPlacesWithTheOtherGroups) {
    // Gives the name a CanvasGroup of its own, so that there is another group to fade against the
    // border.
    Make(R"(<Override path="Face/Name"><CanvasGroup/></Override>)");
    view->DisplayCard(Card("a", 1, 1));
    Step();
    const auto& border = Part<engine::CanvasGroup>("Face/Selection");
    const float restingScale = border.Owner().scale.x;
    // The order matters: the first pass brings the border forward and the second undoes it,
    // returning to the size from GetBorderSizeX.
    for (const bool isResetting : {false, true}) {
        view->SetBorder(isResetting ? view->GetBorderSizeX() : 1.3f, 0.2f, isResetting);
        // Longer than the 0.2 seconds of the transition, so end values are compared.
        Wait(0.3f);
        EXPECT_EQ(border.alpha, isResetting ? 0 : 1);
        EXPECT_EQ(Part<engine::CanvasGroup>("Face/Name").alpha, isResetting ? 1 : 0);
        EXPECT_FLOAT_EQ(border.Owner().scale.y, isResetting ? restingScale : 1.3f);
    }
}

// The card lies outside both lists and passes its wheel and drag input on through PropogateDrag.
// The contents are 3000 high to leave room for scrolling.
TEST_F(CardView, InAListItScrollsTheListOnceAndZoomsOnATap) {
    LoadScene(R"(
      <Object name="States"><UIStateController><_uiStateConfig><UIStatesConfig/></_uiStateConfig></UIStateController></Object>
      <Object name="Screen">
        <Canvas/><GraphicRaycaster/>
        <Object name="Old" template="ui/scroll-list"><Override path="Viewport/Content" size="0 3000"/></Object>
        <Object name="New" template="ui/scroll-list"><Override path="Viewport/Content" size="0 3000"/></Object>
        <Object name="Listed" template="ui/card">
          <EventTrigger><onClick><Call operation="ZoomCard.OnTap"/></onClick></EventTrigger>
          <PropogateDrag/><ZoomCard _zoomState="states/MatchCardDetail"/>
        </Object>
      </Object>)");
    const CardPtr card = Card("a", 1, 1);
    Find("Listed").Require<CardDisplay>().DisplayCard(card);
    auto& list = Find("New").Require<engine::ScrollRect>();
    Find("Listed").Require<PropogateDrag>().UpdateScrollRect(Find("Old").Require<engine::ScrollRect>());
    // The second call must replace the first list, which is why Old is expected to stay at 0
    // further down.
    Find("Listed").Require<PropogateDrag>().UpdateScrollRect(list);
    Step();

    const engine::Vec2 centre = Find("Listed").WorldRect().Center();
    test::MoveTo(centre);
    engine::Input::TurnWheel({0, -1});
    Wait(1);
    // One notch moves the content by one wheelStep; handling the same notch twice would give two.
    EXPECT_NEAR(list.content->position.y, list.wheelStep, 1);
    test::Drag(centre, centre + engine::Vec2(0, 200));
    EXPECT_GT(list.content->position.y, list.wheelStep + 100);
    EXPECT_EQ(Find("Old/Viewport/Content").position.y, 0);
    // The release at the end of a drag must not count as a tap.
    EXPECT_FALSE(IsOn("MatchCardDetail"));

    test::Tap(centre);
    EXPECT_EQ(CardsManager::SelectedCard, card);
    EXPECT_TRUE(IsOn("MatchCardDetail"));
}

// The buff of 1 brings the cost from 3 to 2, so name and cost join to "a2". The background path
// "." points at the Image on the summary's own object, whose colour is read at the end.
TEST_F(CardView, ASummaryShowsOnlyOnceItHasACard) {
    LoadScene(R"(
      <Object name="Summary">
        <Image/><CardDisplaySummary _name="Name" _energy="Cost" _background="."/>
        <Object name="Name"><Label/></Object><Object name="Cost"><Label/></Object>
      </Object>)");
    Step();
    EXPECT_FALSE(Find("Summary").IsActive());

    const CardPtr card = Card("a", 3, 1, "", "Charge");
    card->setEnergyBuff(1);
    Find("Summary").Require<CardDisplaySummary>().DisplayCard(card);
    EXPECT_TRUE(Find("Summary").IsActive());
    EXPECT_EQ(Find("Name").Require<Label>().Text() + Find("Cost").Require<Label>().Text(), "a2");
    EXPECT_EQ(Find("Summary").Require<Image>().color.r, 0.5f);
}

}  // namespace
