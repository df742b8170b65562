#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class SystemLanguage {
    Unknown,
    English,
    Portuguese,
    Arabic,
    German,
    Spanish,
    French,
    Italian,
    Russian,
    Turkish,
    Ukrainian,
};

/// The machine the game runs on.
class Device {
public:
    /// What a test puts in place of the real machine. Whatever is left empty stays real.
    struct Overrides {
        std::optional<SystemLanguage> language;
        std::optional<std::string> uniqueId;
        std::optional<int> memoryMegabytes;
        std::optional<std::vector<int>> refreshRates;
        std::optional<std::string> dataFolder;
        /// Receives the addresses that `OpenPage` accepts, in place of the browser.
        std::function<void(const std::string&)> openPage;
    };
    static Overrides& Override();

    /// The game names itself from its set-up, before it asks for `UniqueId` or `DataFolder`: both carry the name in
    /// lower case, and both throw until it is known.
    static void SetProduct(std::string_view title);

    static SystemLanguage Language();
    static std::string Model();
    /// The same at every start on this machine, and of no use for recognising it outside the game.
    static std::string UniqueId();
    static std::string OperatingSystem();
    static int MemoryMegabytes();
    /// In hertz, one for each mode of the display, the mode in use first. Empty without a display.
    static std::vector<int> RefreshRates();

    /// Without a window the clipboard is the game's own.
    static std::string Clipboard();
    static void SetClipboard(const std::string& text);

    /// Shows an http or https address in the player's browser. Anything else is refused with a warning.
    static bool OpenPage(const std::string& address);

    /// Where the player's progress is kept. It may not exist yet. Throws when the user has no home.
    static std::string DataFolder();
    static std::string ExecutableFolder();
};

}  // namespace engine
