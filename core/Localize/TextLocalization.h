#pragma once

#include <fmt/core.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"

namespace engine {
class TextAsset;
}

namespace Localize {

/// Every text the player reads, by key and language. The tables are read at the first use. Main thread only.
class TextLocalization {
public:
    /// Raised after every `SelectLanguage`.
    static inline engine::Event<> OnLocalize;
    /// The codes that head the first table's columns. Empty until it has been read.
    static inline std::vector<std::string> AvailableLanguages;
    /// -1 while no language is selected.
    static inline int CurrentLanguageIndex = -1;

    /// The key's text in the current language, or else the key between asterisks.
    static std::string Localize(std::string_view key);

    /// Puts the values in place of `{0}`, `{1}`, ...; `{{` and `}}` stand for a brace. Tables are written by hand, so a
    /// text with any other brace, or a placeholder without a value, is logged and answered as it stands.
    static std::string Format(std::string_view text, const std::vector<std::string>& values);
    template <class... Values>
    static std::string Format(std::string_view text, const Values&... values) {
        return Format(text, std::vector<std::string>{fmt::format("{}", values)...});
    }

    /// A code that no column has leaves no language selected, and answers false.
    static bool SelectLanguage(std::string_view code);
    // Not called by the game; kept on purpose.
    /// Empty while no language is selected.
    static std::string CurrentLanguage();

    // Not called by the game; kept on purpose.
    static std::vector<std::string> Keys();
    /// The key's texts in column order, or null.
    static const std::vector<std::string>* GetAll(std::string_view key);
    // Not called by the game; kept on purpose.
    static std::vector<std::string> GetAllStartingWith(std::string_view prefix);

    /// Reads one more table, whose keys replace earlier ones. False when it has no header with a language.
    static bool Load(const std::shared_ptr<engine::TextAsset>& asset);
    static bool Load(std::string_view text);

private:
    static void Init();

    static inline std::map<std::string, std::vector<std::string>, std::less<>> Dictionary;
    static inline bool _init = false;
};

}  // namespace Localize
