/*
 * Takes markup through parsing, shaping and layout, and checks what each stage yields. Parsing
 * gives characters with a format for each, shaping gives paragraphs of glyphs, and layout gives a
 * font size, an overflow flag and a position for each glyph. Line breaks are compared as strings
 * of word numbers and box widths are measured from sample text, so those cases don't spell out the
 * fonts' exact widths. The fixture holds the shaped text, because a layout refers to glyphs
 * instead of standing alone.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <map>

#include "engine/data/Assets.h"
#include "engine/text/Font.h"
#include "engine/text/TextStyle.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;

class TextLayoutTest : public test::EngineTest {
protected:
    static RichText Parse(std::string_view markup) { return RichText::Parse(markup, TextStyle::Default()); }
    static ShapedText Shape(std::string_view markup) { return ShapedText::From(Parse(markup)); }
    // The huge limit keeps the sample from wrapping. Size 40 is also the full size in the layout
    // cases, so a box of this width just holds the sample unshrunk.
    static float WidthOf(std::string_view markup) { return TextLayout::Measure(Shape(markup), 40, 1e6f).x; }

    // A layout reaches its glyphs by pointer, so the shaped text is kept in the fixture instead of
    // ending with this call. The next call replaces it: finish reading one layout before asking
    // for another.
    TextLayout Lay(std::string_view markup, const TextBox& box) {
        _shaped = Shape(markup);
        return TextLayout::Of(_shaped, box);
    }

    /// The words as they stand on the screen, by their numbers in reading order: "01/2".
    static std::string WordsOf(const TextLayout& layout) {
        // Both maps sort by key. Negating the rounded height puts the top line first, and pens
        // then run from left to right, so three right-to-left words on one line come out as "210".
        std::map<int, std::map<float, char>> lines;
        for (const auto& [glyph, position] : layout.glyphs) {
            // A position includes the glyph's own offset, scaled to the layout's size. Without it
            // the pen remains, so a raised or lowered mark is not taken for a line of its own.
            const Vec2 pen = position - glyph->offset * layout.size;
            // One digit stands for a word, so sample paragraphs must stay within ten words.
            lines[-static_cast<int>(std::lround(pen.y))][pen.x] = static_cast<char>('0' + glyph->word);
        }
        std::string words;
        for (const auto& [y, line] : lines) {
            if (!words.empty()) words += '/';
            for (const auto& [x, word] : line) words += word;
        }
        // Glyphs of one word stand side by side, so "000111/22" shrinks to "01/2".
        words.erase(std::unique(words.begin(), words.end()), words.end());
        return words;
    }

    // Reads the first paragraph only; a line break in the sample would hide the rest.
    static std::vector<std::uint32_t> GlyphsOf(std::string_view markup) {
        const ShapedText shaped = Shape(markup);
        std::vector<std::uint32_t> ids;
        for (const ShapedText::Glyph& glyph : shaped.paragraphs.at(0).glyphs) ids.push_back(glyph.id);
        return ids;
    }

private:
    ShapedText _shaped;
};

TEST_F(TextLayoutTest, TagsNestAndEnd) {
    const RichText text = Parse("a<size=150%>b<style=hype>c<color=#FF0000>d</color>e</size>f");
    ASSERT_EQ(text.characters, U"abcdef");
    const auto body = TextStyle::Default(), hype = TextStyle::Named("hype");
    // One entry for each letter. The end of the size tag comes while the style is still open and
    // ends both, so "f" is back to the body style at scale 1, while "e" has lost only the red.
    const TextFormat expected[] = {{body, body->color, 1},  {body, body->color, 1.5f}, {hype, hype->color, 1.5f},
                                   {hype, {1, 0, 0}, 1.5f}, {hype, hype->color, 1.5f}, {body, body->color, 1}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(text.formats[i].style, expected[i].style) << i;
        EXPECT_EQ(text.formats[i].color, expected[i].color) << i;
        EXPECT_EQ(text.formats[i].scale, expected[i].scale) << i;
    }
}

TEST_F(TextLayoutTest, WhatIsNoTagStaysText) {
    // Each string must come out unchanged, brackets included. Among them are closing tags with
    // nothing to close, sizes of zero or no digits, a colour with a wrong digit and a tag without
    // its end. The comparison copies byte by byte, so keep these samples ASCII.
    for (const std::string text : {"1 < 2 > 0", "<", "<>", "</>", "</color>", "<b>", "<color=red>", "<color=#12345G>",
                                   "<size=0%>", "<size=%>", "<style=unknown>", "<style=../fonts/body>", "<size=50%"}) {
        EXPECT_EQ(Parse(text).characters, std::u32string(text.begin(), text.end())) << text;
    }
}

TEST_F(TextLayoutTest, BrokenBytesBecomeReplacementCharactersAndControlsVanish) {
    // A sequence cut short counts as one bad character however many bytes it had: "\xE2\x82z"
    // gives one replacement and keeps the "z", while two stray bytes give two. Forms that UTF-8
    // forbids, such as overlong ones, also give one. In the last case the null and the carriage
    // return vanish, the line feed stays and the tab becomes a space; its length is passed because
    // the string would otherwise end at the null.
    const std::pair<std::string, std::u32string> cases[] = {
        {"ş€😀", U"ş€😀"},
        {"a\xD0", U"a\uFFFD"},
        {"\xE2\x82z", U"\uFFFDz"},
        {"\x80\xFF", U"\uFFFD\uFFFD"},
        {"\xC0\xBC", U"\uFFFD"},
        {"\xED\xA0\x80", U"\uFFFD"},
        {"\xF4\x90\x80\x80", U"\uFFFD"},
        {std::string("a\0\r\n\tb", 6), U"a\n b"},
    };
    for (const auto& [bytes, characters] : cases) {
        EXPECT_EQ(Parse(bytes).characters, characters) << testing::PrintToString(bytes);
        EXPECT_FALSE(Lay(bytes, {.extent = {500, 500}}).glyphs.empty());
    }
}

TEST_F(TextLayoutTest, EveryLanguageHasItsGlyphsInBothFonts) {
    const std::string letters = "ãçéñßäœ¿ ğİışĞ ёЖї ґЄ’ الجولة؟ ٣، «+5×2%…»\u00A0\u200F";
    EXPECT_FALSE(Shape(letters).hasMissingGlyph);
    EXPECT_FALSE(Shape("<style=title>" + letters).hasMissingGlyph);
    // The missing character is in the second paragraph, so the flag has to speak for the whole
    // text.
    EXPECT_TRUE(Shape("ok\n漢").hasMissingGlyph);
}

TEST_F(TextLayoutTest, ArabicLettersJoinEvenAcrossTags) {
    const std::vector<std::uint32_t> joined = GlyphsOf("لعب");
    // The middle letter on its own has another glyph than between its neighbours. If shaping
    // stopped at a tag, the tagged samples below would show such unjoined glyphs.
    EXPECT_THAT(joined, testing::Not(testing::Contains(GlyphsOf("ع").at(0))));
    EXPECT_EQ(GlyphsOf("ل<color=#FF0000>ع</color>ب"), joined);
    EXPECT_EQ(GlyphsOf("ل<style=hype>ع</style>ب"), joined);
}

TEST_F(TextLayoutTest, LinesBreakWhereTheyMayAndReadInTheirDirection) {
    struct Case {
        const char *text, *widthOf, *words;
    };
    // Each box is as wide as the second string. "kick-off" may break after its hyphen but "-5" and
    // "3-2" may not, which makes four words. A no-break space, or the space before "+5", keeps two
    // parts as one word. Word numbers start again after a line feed, hence "01/0". In "3201" the
    // line runs from right to left, yet the two Latin words inside it keep their own order.
    const Case cases[] = {
        {"one two six", "one two", "01/2"},
        {"one   two\nsix", "one   two six", "01/0"},
        {"kick-off -5 3-2", "kick-", "0/1/2/3"},
        {"one\u00A0two six", "one", "0/1"},
        {"get +5 hype", "get +5", "0/1"},
        {"« oui » non !", "oui", "0/1"},
        {"لعب لعب لعب لعب لعب", "لعب لعب لعب", "210/43"},
        {"TOE TAP لعب 12", "TOE TAP لعب 12", "3201"},
        {"لعب TOE TAP لعب", "لعب TOE  .", "10/32"},
    };
    for (const auto& [text, widthOf, words] : cases) {
        // The minimum equals the full size, so the text has to wrap instead of shrinking. Left
        // alignment matters too, since centred lines are evened out.
        const TextBox box{.extent = {WidthOf(widthOf), 1000}, .minSize = 40, .align = TextAlign::Left};
        EXPECT_EQ(WordsOf(Lay(text, box)), words) << text;
    }
}

TEST_F(TextLayoutTest, CentredLinesAreOfEvenLength) {
    // Three words would fit on the first line; filling it would give "012/3".
    EXPECT_EQ(WordsOf(Lay("one one one one", {.extent = {WidthOf("one one one"), 1000}})), "01/23");
}

TEST_F(TextLayoutTest, ShrinksOnlyAsFarAsNeededAndAllowed) {
    const float width = WidthOf("Round over");
    struct Case {
        TextBox box;
        float size;
        bool overflows;
        const char* words;
    };
    // Sizes are tried in whole steps from 40 down to a default minimum of 28. At 0.81 of the width
    // one line needs size 32, as 32/40 is 0.8 and 33/40 is already 0.825. With a height of 100 the
    // text wraps at full size instead. A size set below the minimum is kept, as the 20 shows, and
    // a box of negative width still gets one word per line.
    const Case cases[] = {
        {{.extent = {width, 40}}, 40, false, "01"},
        {{.extent = {width * 0.81f, 100}}, 40, false, "0/1"},
        {{.extent = {width * 0.81f, 50}}, 32, false, "01"},
        {{.extent = {width * 0.81f, 100}, .wrap = false}, 32, false, "01"},
        {{.extent = {width, 35}}, 35, false, "01"},
        {{.extent = {width * 0.5f, 100}, .wrap = false}, 28, true, "01"},
        {{.extent = {width, 20}}, 28, true, "01"},
        {{.extent = {width, 10}, .size = 20}, 20, true, "01"},
        {{.extent = {-5, 0}}, 28, true, "0/1"},
    };
    for (const auto& [box, size, overflows, words] : cases) {
        SCOPED_TRACE(testing::Message() << box.extent.x << " x " << box.extent.y);
        const TextLayout layout = Lay("Round over", box);
        EXPECT_EQ(layout.size, size);
        EXPECT_EQ(layout.overflows, overflows);
        EXPECT_EQ(WordsOf(layout), words);
    }
    EXPECT_FALSE(Lay("", {}).overflows);
}

TEST_F(TextLayoutTest, AlignsInItsBoxWithRoomForTheOutline) {
    const char* text = "<style=title>7 ";
    const float outline = 40 * TextStyle::Named("title")->outline;
    // Measured without the trailing space, which must not shift the text when it is centred or set
    // to the right.
    const float spare = 300 - WidthOf("<style=title>7");
    const auto penAt = [&](TextAlign align, TextVerticalAlign vertical) {
        const Vec2 pen = Lay(text, {{300, 100}, 40, 28, true, align, vertical}).glyphs.at(0).position;
        return std::vector{pen.x, pen.y};
    };
    const auto near = [](float value) { return testing::FloatNear(value, 0.5f); };
    // Heights count upwards from the bottom of the box. A line at size 40 is 48 high, which leaves
    // 52 of the 100, so the three alignments lie 26 apart: 62, 36 and 10.
    EXPECT_THAT(penAt(TextAlign::Left, TextVerticalAlign::Top), ElementsAre(near(outline), near(62)));
    EXPECT_THAT(penAt(TextAlign::Center, TextVerticalAlign::Middle), ElementsAre(near(spare / 2 + outline), near(36)));
    EXPECT_THAT(penAt(TextAlign::Right, TextVerticalAlign::Bottom), ElementsAre(near(spare + outline), near(10)));
}

TEST_F(TextLayoutTest, EmptyLinesAndLargerRunsTakeTheirHeight) {
    const auto heightOf = [](std::string_view text) { return TextLayout::Measure(Shape(text), 10, 1e6f).y; };
    // A plain line at size 10 is 12 high, and an empty one counts in full: 3 * 12. Below, a run at
    // 200% raises its whole line to 24, and 12 + 24 is 36 again.
    EXPECT_FLOAT_EQ(heightOf("a\n\nb"), 36);
    EXPECT_FLOAT_EQ(heightOf("a\nb<size=200%>c"), 36);
    EXPECT_GT(heightOf("لعب\nلعب"), heightOf("a\nb"));
}

TEST_F(TextLayoutTest, AFontThatCannotBeReadNamesItsFile) {
    WriteAsset("fonts/junk.ttf", "not a font");
    for (const std::string file : {"fonts/junk.ttf", "fonts/absent.ttf"}) {
        // Both passes use the same asset name, so the second succeeds only if the failed first
        // load left nothing behind. The file is a single line, hence the 1 in the expected
        // message.
        WriteAsset("fonts/broken.xml", "<Font><Face file='" + file + "'/></Font>");
        EXPECT_THAT([] { Assets::Load<Font>("fonts/broken"); },
                    testing::ThrowsMessage<std::exception>(
                        testing::AllOf(testing::HasSubstr("broken.xml:1"), testing::HasSubstr(file))));
    }
}

}  // namespace
