/*
 * Tests the path of a translated text from CSV bytes through the language tables to the labels on
 * screen. The reader is tried on its own, with chosen and with random input. The other tests
 * select a language, which loads the two files written by the fixture, and then ask for texts by
 * key. A key without a text in that language comes back between asterisks.
 */
#include <random>

#include "core/Localize/CsvReader.h"
#include "core/Localize/TextLocalization.h"
#include "engine/text/Label.h"
#include "tests/core/CoreTest.h"

namespace {

using namespace engine;
using Localize::TextLocalization;
using testing::ElementsAre;
using testing::HasSubstr;
using Table = std::vector<std::vector<std::string>>;

Table ReadAll(std::string_view bytes) {
    Localize::CsvReader reader(bytes);
    Table table;
    while (const auto record = reader.ReadCsv()) table.push_back(*record);
    return table;
}

TEST(CsvReaderTest, SplitsRecordsAndFields) {
    // Lines with nothing but white space are skipped, while spaces within a field stay. A comma at
    // the end of a line adds no empty field, but one at the start does. Inside quotes a doubled
    // quote stands for one, and each of the two characters of a Windows line end becomes a line
    // feed. A quote that is never closed drops its whole record.
    const std::pair<const char*, Table> cases[] = {
        {"\n\t\r\na, b ,,é\r\n\r\nc", {{"a", " b ", "", "é"}, {"c"}}},
        {"a,b,\n,x", {{"a", "b"}, {"", "x"}}},
        {R"("a,""b""","",x\ny,"\n")", {{"a,\"b\"", "", "x\ny", "\n"}}},
        {"k,\"one\ntwo\",z\nnext", {{"k", "one\ntwo", "z"}, {"next"}}},
        {"k,\"one\r\ntwo\"\r\n", {{"k", "one\n\ntwo"}}},
        {"\"a\"\"\n\"\"b\"", {{"a\"\n\"b"}}},
        {"kept\nk,\"never closed\nlost", {{"kept"}}},
        {R"(5" wide,"a"b,c)", {{"5\" wide", "ab", "c"}}},
    };
    for (const auto& [bytes, table] : cases) EXPECT_EQ(ReadAll(bytes), table) << bytes;
}

TEST(CsvReaderTest, EndsOnAnyBytesWithNoEmptyRecord) {
    constexpr char kBytes[] = "\",\r\n\\na\xC3\xFF";
    // The fixed seed gives the same 5000 inputs in every run.
    std::mt19937 random(1);
    for (int round = 0; round < 5000; ++round) {
        std::string bytes(random() % 24, ' ');
        // sizeof counts the terminator too, so zero bytes are among the ten that are drawn.
        for (char& byte : bytes) byte = kBytes[random() % sizeof kBytes];
        for (const auto& record : ReadAll(bytes)) ASSERT_FALSE(record.empty()) << testing::PrintToString(bytes);
    }
}

class LocalizeTest : public CoreTest {
protected:
    LocalizeTest() {
        WriteAsset("localization/tables.xml", R"(<TextLocalizationFiles files="first second"/>)");
        // The rows cover a key without any text, one with only an English text, and a text without
        // a key.
        WriteAsset("first.csv", "key,en,pt-BR\nplay,Play,Jogar\nquit,Old,Velho\nblank,,\nhalf,Half,\n,No key,\n");
        // Columns are matched by position, since the headers differ from those of the first file.
        // Its "quit" replaces the earlier one, but its empty "play" does not.
        WriteAsset("second.csv", "key,xx,yy\nquit,Quit,Sair\nplay,,\n");
    }
};

TEST_F(LocalizeTest, AnswersTheSelectedColumnOrElseTheKeyBetweenAsterisks) {
    EXPECT_EQ(TextLocalization::Localize(""), "");
    EXPECT_TRUE(TextLocalization::AvailableLanguages.empty());

    EXPECT_TRUE(TextLocalization::SelectLanguage("pt-BR"));
    EXPECT_THAT(TextLocalization::AvailableLanguages, ElementsAre("en", "pt-BR"));
    // "blank" is no key because it has no text at all; "half" is one, although its text is missing
    // in this language.
    EXPECT_THAT(TextLocalization::Keys(), ElementsAre("half", "play", "quit"));
    for (const auto& [key, text] : {std::pair{"play", "Jogar"}, {"quit", "Sair"}, {"half", "*half*"}, {"x", "*x*"}}) {
        EXPECT_EQ(TextLocalization::Localize(key), text);
    }

    // A header without a language is refused, and "play" is still there afterwards.
    EXPECT_FALSE(TextLocalization::Load("key\nplay,Lost"));
    EXPECT_TRUE(TextLocalization::Load("key,en,pt-BR\nplayer,Player,Jogador"));
    EXPECT_THAT(TextLocalization::GetAllStartingWith("pla"), ElementsAre("play", "player"));

    // Names are matched with their case. A failed selection also clears the current language, so
    // even known keys come back between asterisks.
    EXPECT_FALSE(TextLocalization::SelectLanguage("PT-br"));
    EXPECT_EQ(TextLocalization::Localize("play"), "*play*");
    EXPECT_EQ(TextLocalization::CurrentLanguage(), "");
}

TEST_F(LocalizeTest, AStrayBraceIsLoggedAndShownAsItStands) {
    // Doubled braces stand for single ones, and braces within an inserted argument are not read as
    // placeholders again.
    EXPECT_EQ(TextLocalization::Format("{1} {{+{0}}} {1}", 5, "{x}"), "{x} {+5} {x}");
    // With one argument only index 0 exists. Each of these texts comes back unchanged with one
    // logged error, including the index too large for an int.
    for (const char* text : {"{", "a {0", "} {0}", "{}", "{1}", "{-1}", "{a}", "{0:999999999}", "{99999999999}"}) {
        EXPECT_EQ(TextLocalization::Format(text, 5), text);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(text)));
    }
}

TEST_F(LocalizeTest, LabelsFollowTheLanguageAndWarnOfAMissingKey) {
    TextLocalization::SelectLanguage("en");
    // Quit names no key, so its label's own text serves as one. Bare has no label and must cause
    // neither an error nor a warning.
    LoadScene(R"(<Object name="Play"><Label/><TextLocalize key="play"/></Object>
                 <Object name="Quit"><Label text="quit"/><TextLocalize key=""/></Object>
                 <Object name="Half"><Label/><TextLocalize key="half"/></Object>
                 <Object name="Bare"><TextLocalize/></Object>)");
    const auto shown = [](const char* name) { return Find(name).Require<Label>().Text(); };
    Step();
    Find("Quit").SetActive(false);
    TextLocalization::SelectLanguage("pt-BR");
    EXPECT_EQ(shown("Play"), "Jogar");
    // An inactive label keeps its old text and catches up as soon as it is activated, without a
    // Step.
    EXPECT_EQ(shown("Quit"), "Quit");
    Find("Quit").SetActive(true);
    EXPECT_EQ(shown("Quit"), "Sair");
    EXPECT_THAT(TakeWarnings(), ElementsAre("[TextLocalization] Localization key not found: '*half*' Object: Half"));
}

}  // namespace
