/*
 * Checks the shipped translation tables against one another, against the keys that data and source
 * code name, and against the glyphs of the fonts. Rows() reads the tables from disk anew for each
 * caller, while IsKey() asks TextLocalization, so a test can tell a row in a file from a key the
 * game knows. Matches() does the pattern work for placeholders, tags and keys alike.
 */
#include <map>
#include <regex>
#include <set>

#include "core/Localize/CsvReader.h"
#include "core/Localize/TextLocalization.h"
#include "core/Localize/TextLocalize.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "engine/text/TextStyle.h"
#include "match/Cards/CardScriptable.h"
#include "tests/app/content/ContentTest.h"

namespace {

using namespace engine;
using Localize::TextLocalization;
using Row = std::vector<std::string>;

const Row kHeader = {"key", "en", "pt-BR", "ar", "de", "es", "fr", "it", "ru", "tr", "uk"};
const std::regex kPlaceholder(R"(\{[^}]*\})");
const std::regex kTag("<[^>]*>");

// A multiset ignores order but keeps repeats, so a translation may move its placeholders yet must
// use each as often as English does: "{0} {1} {0}" equals "{1} {0} {0}" but not "{0} {1}". The
// result holds copies, so a caller may pass a temporary text.
std::multiset<std::string> Matches(const std::string& text, const std::regex& pattern) {
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern), {}};
}

class ShippedTextsTest : public test::ContentTest {
public:
    ShippedTextsTest() {
        UseShippedAssetsOnly();
        TextLocalization::SelectLanguage("en");
    }

    /// The rows of every table, each a key and its texts.
    static std::vector<Row> Rows() {
        std::vector<Row> rows;
        for (const std::string& file : FilesBelow("assets/localization", ".csv")) {
            const std::string bytes = ReadFile(file);
            Localize::CsvReader reader(bytes);
            // This first read also takes the header off, so the loop below sees data rows only.
            EXPECT_EQ(reader.ReadCsv(), kHeader) << file;
            while (const std::optional<Row> row = reader.ReadCsv()) rows.push_back(*row);
        }
        return rows;
    }

    static bool IsKey(const std::string& key) { return TextLocalization::GetAll(key) != nullptr; }
};

TEST_F(ShippedTextsTest, EveryKeyStandsOnceWithTheSamePlaceholdersAndTagsInEveryLanguage) {
    std::set<std::string> keys;
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.front());
        // The set spans all tables, so a key repeated in another file fails as well.
        EXPECT_TRUE(keys.insert(row.front()).second) << "The key stands twice";
        EXPECT_TRUE(IsKey(row.front())) << "The game does not read this table";
        // An assertion that ends the test, since the loop below indexes kHeader by the row's
        // columns and compares with row[1].
        ASSERT_EQ(row.size(), kHeader.size());
        // Column 0 is the key and column 1 the English text that the others are measured by.
        for (std::size_t column = 1; column < row.size(); ++column) {
            SCOPED_TRACE(kHeader[column]);
            EXPECT_NE(row[column], "");
            EXPECT_EQ(Matches(row[column], kPlaceholder), Matches(row[1], kPlaceholder));
            EXPECT_EQ(Matches(row[column], kTag), Matches(row[1], kTag));
        }
    }
}

TEST_F(ShippedTextsTest, EveryKeyThatDataOrCodeNamesExists) {
    ForEachAttribute([](const std::string& where, std::string_view /*name*/, const std::string& value) {
        // One value may name several keys: "A.Key B.Key" yields both, as a match cannot run across
        // a space.
        for (const std::string& key : Matches(value, std::regex(R"(\S+\.Key\b)"))) {
            EXPECT_TRUE(IsKey(key)) << where << ": " << key;
        }
    });
    ForEachObject([](Object& object) {
        const auto* text = object.Get<Localize::TextLocalize>();
        if (text && !text->key.empty()) EXPECT_TRUE(IsKey(text->key)) << object.Path() << ": " << text->key;
    });

    // The quotes belong to the match, so only a literal that is a key as a whole counts. Cutting
    // them off below turns the 10 characters of "Menu.Key" with its quotes into the 8 of the key.
    const std::regex quotedKey(R"("\w+\.Key")");
    for (const char* layer : {"core", "match", "game"}) {
        for (const char* extension : {".h", ".cpp"}) {
            for (const std::string& file : FilesBelow(layer, extension)) {
                for (const std::string& quoted : Matches(ReadFile(file), quotedKey)) {
                    EXPECT_TRUE(IsKey(quoted.substr(1, quoted.size() - 2))) << file << ": " << quoted;
                }
            }
        }
    }
}

TEST_F(ShippedTextsTest, TheFontsHaveEveryCharacter) {
    Label& label = Object::Create("Text").Add<Label>();
    for (const char* style : {"text/body", "text/heading"}) {
        label.SetStyle(Assets::Load<TextStyle>(style));
        for (const Row& row : Rows()) {
            // The row's key is tried too, so its characters must be in both fonts as well.
            for (const std::string& text : row) {
                label.SetText(text);
                EXPECT_FALSE(label.HasMissingGlyph()) << row.front() << " in " << style << ": " << text;
            }
        }
    }
    // These labels are tried with the text and style they already have.
    ForEachObject([](Object& object) {
        if (const Label* fixed = object.Get<Label>()) EXPECT_FALSE(fixed->HasMissingGlyph()) << object.Path();
    });
}

TEST_F(ShippedTextsTest, ACardsDescriptionTakesItsNumbersFromItsValues) {
    const std::regex digit(R"(\d)");
    for (const CardPtr& card : All<CardScriptable>()) {
        SCOPED_TRACE(card->Name());
        ASSERT_TRUE(IsKey(card->description));
        for (const std::string& text : *TextLocalization::GetAll(card->description)) {
            // Repeats count: a text that uses {0} twice needs two values.
            EXPECT_EQ(Matches(text, kPlaceholder).size(), card->descriptionValues.size()) << text;
            // "<b>Gain {0}</b>" leaves "Gain ", which passes, while "Gain 2" fails because its
            // number would not follow the card's values.
            const std::string words = std::regex_replace(std::regex_replace(text, kTag, ""), kPlaceholder, "");
            EXPECT_FALSE(std::regex_search(words, digit)) << text;
        }
        // A brace left over means that a placeholder was not filled in.
        EXPECT_THAT(card->Description(), testing::Not(testing::HasSubstr("{")));
    }
}

}  // namespace
