/*
 * Feeds stored inputs to the reader that the test's parameter names, first as they are and then in
 * damaged variants. The intact ones must be accepted or refused as their file name says; the
 * damaged ones may go either way but must not make the target throw.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "tests/fuzz/Targets.h"
#include "tests/support/Folders.h"

namespace {

constexpr int kVariantsOfEachInput = 300;

/// Changes a byte to another of the text's own or to any at all, or cuts a stretch out.
std::string Damaged(std::string text, std::mt19937& random) {
    // Without a byte to pick, the remainder below would divide by zero.
    if (text.empty()) return text;
    const auto anywhere = [&] { return random() % text.size(); };
    const std::size_t position = anywhere();
    switch (random() % 3) {
        case 0: text[position] = text[anywhere()]; break;
        case 1: text[position] = static_cast<char>(random()); break;
        // The stretch may reach past the end of the text, where erase simply stops.
        default: text.erase(position, anywhere());
    }
    return text;
}

class Corpus : public testing::TestWithParam<std::string> {};

TEST_P(Corpus, ReplaysAlsoWhenDamaged) {
    const fuzz::Target target = fuzz::Prepare(GetParam());
    for (const auto& file :
         std::filesystem::directory_iterator(test::SourceFolder() + "/tests/fuzz/corpus/" + GetParam())) {
        const std::string name = file.path().filename();
        std::ifstream stream(file.path(), std::ios::binary);
        const std::string input(std::istreambuf_iterator<char>(stream), {});
        ASSERT_NO_THROW(EXPECT_EQ(target(input), !name.starts_with("refused-")) << name) << name;

        // A fixed seed for each file, so a failure comes back on the next run and does not depend
        // on the other files.
        std::mt19937 random(1);
        for (int i = 0; i < kVariantsOfEachInput; ++i) {
            const std::string variant = Damaged(input, random);
            ASSERT_NO_THROW(target(variant)) << testing::PrintToString(variant);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Corpus, testing::Values("profile", "stats", "decks", "campaign", "table"),
                         [](const auto& test) { return test.param; });

}  // namespace
