/*
 * Reads a script line by line, splits each into words, finds the command by its first word and
 * runs it on the driver. The table of commands drives it all: a usage text gives the name, the
 * number of arguments and the message when that number is wrong. A new command is therefore one
 * more row.
 */
#include "tests/playtest/driver/Script.h"

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <vector>

#include "tests/playtest/driver/Campaign.h"
#include "tests/playtest/driver/Driver.h"
#include "tests/playtest/driver/Dump.h"
#include "tests/playtest/driver/Monkey.h"
#include "tests/playtest/driver/ParseNumber.h"

namespace playtest {
namespace {

/// One line of a script, as its command sees it.
struct Call {
    Driver& driver;
    std::ostream& output;
    std::vector<std::string> arguments;

    // `RunLine` has checked the number of arguments, so an index within the usage text is in
    // range.
    const std::string& Word(std::size_t index) const { return arguments.at(index); }
    float Seconds(std::size_t index) const { return ParseNumber(Word(index), 0.0f, 86400.0f); }
    int Count(std::size_t index) const { return ParseNumber(Word(index), 0, 1000000); }
    bool IsOn(std::size_t index) const {
        if (Word(index) != "on" && Word(index) != "off") throw Failure("expected on or off");
        return Word(index) == "on";
    }
};

struct Command {
    /// The name, then a word for each argument.
    std::string_view usage;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*run)(const Call&);

    // Without a space `find` gives `npos`, and the whole usage is the name, as for `dump`.
    std::string_view Name() const { return usage.substr(0, usage.find(' ')); }
};

// Spaces in a usage text are counted as arguments, so `hold NAME SECONDS` takes two and `focus
// on|off` takes one. A space added for looks would demand one more.
constexpr Command kCommands[] = {
    {"wait SECONDS", [](const Call& c) { c.driver.Wait(c.Seconds(0)); }},
    {"until NAME", [](const Call& c) { c.driver.Until(c.Word(0)); }},
    {"read NAME TEXT", [](const Call& c) { c.driver.Read(c.Word(0), c.Word(1)); }},
    {"tap NAME", [](const Call& c) { c.driver.Tap(c.Word(0)); }},
    {"hold NAME SECONDS", [](const Call& c) { c.driver.Hold(c.Word(0), c.Seconds(1)); }},
    {"drag NAME NAME", [](const Call& c) { c.driver.Drag(c.Word(0), c.Word(1)); }},
    {"focus on|off", [](const Call& c) { c.driver.Focus(c.IsOn(0)); }},
    {"shot FILE.png", [](const Call& c) { c.driver.Shot(c.Word(0)); }},
    {"dump", [](const Call& c) { Dump(c.output); }},
    {"campaign N", [](const Call& c) { PlayCampaign(c.driver, c.Count(0)); }},
    {"menu", [](const Call& c) { ReturnToMenu(c.driver); }},
    {"monkey N", [](const Call& c) { PlayMonkey(c.driver, c.Count(0)); }},
    {"kill", [](const Call& c) { c.driver.Kill(); }},
};

std::vector<std::string> WordsOf(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    // `tap "Play Button" # go` gives `tap` and `Play Button`. A `#` inside a word is kept, but one
    // that begins a word ends the line even in quotes.
    for (std::string word; stream >> std::quoted(word) && !word.starts_with('#');) words.push_back(word);
    return words;
}

void RunLine(Driver& driver, const std::string& line, std::ostream& output) {
    const std::vector<std::string> words = WordsOf(line);
    // Blank lines and pure comments do nothing, though they count in the line numbers of failures.
    if (words.empty()) return;

    const auto* command = std::ranges::find(kCommands, words.front(), &Command::Name);
    if (command == std::end(kCommands)) throw Failure("there is no such command");
    const Call call{driver, output, {words.begin() + 1, words.end()}};
    if (std::ssize(call.arguments) != std::ranges::count(command->usage, ' ')) {
        throw Failure(fmt::format("expected {}", command->usage));
    }
    command->run(call);
}

}  // namespace

void RunScript(Driver& driver, std::istream& script, std::ostream& output) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            RunLine(driver, line, output);
        } catch (const std::exception& error) {
            throw Failure(fmt::format("line {}, \"{}\": {}", number, line, error.what()));
        }
    }
}

}  // namespace playtest
