/*
 * Answers what the game asks about its machine and user from environment variables, system files,
 * `uname` and SDL. Where a matching override is set, it is used before the real machine is
 * consulted. The overrides, the product name and the fallback clipboard are single shared objects.
 * `SetProduct` has to run before an identifier or data folder is worked out, because the name goes
 * into both. The clipboard and the refresh rates also depend on whether SDL's video part is
 * running at the moment of the call.
 */
#include "engine/platform/Device.h"

#include <SDL.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

struct OwnClipboard {
    std::string text;
};

struct Product {
    /// In lower case.
    std::string name;
};

// An empty title counts as no name. Overridden answers return before they get here, so they need
// no product.
const std::string& ProductName() {
    const std::string& name = Immortal<Product>().name;
    if (name.empty()) throw std::logic_error("The game has not named itself to the device");
    return name;
}

bool HasVideo() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

// Takes over a string that SDL allocated. The answer is copied out before `owner` frees the
// original, and null becomes an empty string.
std::string TakeText(char* sdlText) {
    const std::unique_ptr<char, decltype(&SDL_free)> owner(sdlText, SDL_free);
    return sdlText ? sdlText : "";
}

// A variable that is unset and one that is set to nothing look the same to the caller.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A file that cannot be opened gives an empty line, which callers take as the sign to fall back on
// something else.
std::string FirstLine(const char* path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

// The names start zeroed, so they read as empty strings should `uname` fail.
utsname SystemNames() {
    utsname names{};
    uname(&names);
    return names;
}

SystemLanguage LanguageOf(std::string_view locale) {
    using enum SystemLanguage;
    constexpr std::pair<std::string_view, SystemLanguage> kLanguages[] = {
        {"en", English}, {"pt", Portuguese}, {"ar", Arabic},  {"de", German},  {"es", Spanish},
        {"fr", French},  {"it", Italian},    {"ru", Russian}, {"tr", Turkish}, {"uk", Ukrainian}};
    // Keeps what stands before the territory, encoding, variant or next list entry: "pt_BR.UTF-8"
    // becomes "pt" and "de:en" becomes "de". Without a separator the whole text is compared, so
    // "C" ends as `Unknown`.
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@:"));
    for (const auto& [known, language] : kLanguages) {
        if (known == code) return language;
    }
    return Unknown;
}

bool IsWebAddress(std::string_view address) {
    // The space is refused together with the control characters. The byte is taken unsigned
    // because the bytes of non-ASCII letters could otherwise be negative and fall under the first
    // test.
    const auto isControl = [](unsigned char c) { return c <= ' ' || c == 0x7F; };
    return (address.starts_with("https://") || address.starts_with("http://")) &&
           std::ranges::none_of(address, isControl);
}

// Takes a copy of the address because the argument list wants writable characters. No shell is
// involved, so characters such as & reach the opener unchanged. True means that the opener was
// started, not that a page appeared. The detached thread waits for the child, which would
// otherwise stay behind as a zombie process.
bool StartBrowser(std::string address) {
    std::string opener = "xdg-open";
    const std::array<char*, 3> arguments{opener.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) return false;
    // The opener may live as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace

Device::Overrides& Device::Override() {
    return Immortal<Overrides>();
}

SystemLanguage Device::Language() {
    if (const auto language = Override().language) return *language;
    // The first variable that is not empty decides, even when its language is not in the table;
    // the later ones are then not consulted.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::string locale = Environment(variable); !locale.empty()) return LanguageOf(locale);
    }
    return SystemLanguage::Unknown;
}

void Device::SetProduct(std::string_view title) {
    std::string& name = Immortal<Product>().name;
    name = title;
    // `tolower` is undefined for negative values, hence the unsigned parameter. Spaces stay: "My
    // Game" becomes "my game".
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
}

std::string Device::Model() {
    const std::string product = FirstLine("/sys/class/dmi/id/product_name");
    return product.empty() ? SystemNames().machine : product;
}

std::string Device::UniqueId() {
    if (const auto& id = Override().uniqueId) return *id;
    std::string machine = FirstLine("/etc/machine-id");
    if (machine.empty()) machine = SystemNames().nodename;

    // FNV-1a folds the machine's identifier into fewer bits than it has, so it cannot be read back.
    std::uint64_t hash = 14695981039346656037ULL;
    // The product is hashed along with the machine, so two games on one machine get different
    // identifiers, and a changed title changes the identifier. The multiplication wraps at 64
    // bits, as FNV-1a expects.
    for (const unsigned char c : ProductName() + "/" + machine) hash = (hash ^ c) * 1099511628211ULL;
    return fmt::format("{:016x}", hash);
}

std::string Device::OperatingSystem() {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

int Device::MemoryMegabytes() {
    return Override().memoryMegabytes.value_or(SDL_GetSystemRAM());
}

std::vector<int> Device::RefreshRates() {
    if (const auto& rates = Override().refreshRates) return *rates;
    std::vector<int> rates;
    if (!HasVideo()) return rates;

    SDL_DisplayMode mode{};
    // The rate in use goes first and comes up again in the list of modes, since duplicates are
    // kept: 60 in use with modes of 144 and 60 gives 60, 144, 60.
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0) rates.push_back(mode.refresh_rate);
    // SDL answers a negative count on failure, and then the loop does not run.
    for (int i = 0; i < SDL_GetNumDisplayModes(0); ++i) {
        if (SDL_GetDisplayMode(0, i, &mode) == 0) rates.push_back(mode.refresh_rate);
    }
    return rates;
}

std::string Device::Clipboard() {
    return HasVideo() ? TakeText(SDL_GetClipboardText()) : Immortal<OwnClipboard>().text;
}

void Device::SetClipboard(const std::string& text) {
    if (!HasVideo()) {
        Immortal<OwnClipboard>().text = text;
    } else if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning("Cannot write to the clipboard: {}", SDL_GetError());
    }
}

bool Device::OpenPage(const std::string& address) {
    if (!IsWebAddress(address)) {
        Log::Warning("Not opening \"{}\": it is not a web address", address);
        return false;
    }
    // The override comes after the address check, so a test sees the same refusals as a player.
    if (Override().openPage) {
        Override().openPage(address);
        return true;
    }
    const bool started = StartBrowser(address);
    if (!started) Log::Warning("Cannot open {}: xdg-open is not installed", address);
    return started;
}

std::string Device::DataFolder() {
    if (const auto& folder = Override().dataFolder) return *folder;
    // A relative path is ignored, as it would depend on the folder the game was started from.
    if (const std::string data = Environment("XDG_DATA_HOME"); data.starts_with('/')) return data + "/" + ProductName();

    std::string home = Environment("HOME");
    if (home.empty()) {
        const passwd* user = getpwuid(getuid());
        if (!user) throw std::runtime_error("There is no folder to keep progress in: set HOME or XDG_DATA_HOME");
        home = user->pw_dir;
    }
    return home + "/.local/share/" + ProductName();
}

std::string Device::ExecutableFolder() {
    std::string folder = TakeText(SDL_GetBasePath());
    // With the slash left on, `parent_path` of "/opt/game/build/" would be "/opt/game/build" and
    // not the folder above it, which the search for assets relies on.
    if (folder.ends_with('/')) folder.pop_back();
    return folder;
}

}  // namespace engine
