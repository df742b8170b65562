/*
 * Finds texts by key and fills in their placeholders. Each table row becomes a dictionary entry
 * that lists its texts in column order, and the current language is an index into that list. Only
 * the first table's header names the languages, so later tables must keep the same column order.
 * Localize and SelectLanguage load the tables when needed; the other lookups see only what is
 * already loaded.
 */
#include "core/Localize/TextLocalization.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/Localize/CsvReader.h"
#include "core/Localize/TextLocalizationFiles.h"
#include "engine/base/Log.h"
#include "engine/data/Assets.h"
#include "engine/scene/Object.h"
#include "engine/ui/events/EventSystem.h"

namespace Localize {
namespace {

/// Null when `list` does not reach that far.
const std::string* At(const std::vector<std::string>& list, int index) {
    // The sign test is needed because cmp_less holds for a negative index, such as the -1 of no
    // language.
    return index >= 0 && std::cmp_less(index, list.size()) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

std::optional<std::string> TryFormat(std::string_view text, const std::vector<std::string>& values) {
    std::string result;
    while (!text.empty()) {
        std::size_t length = 1;
        if (text.starts_with("{{") || text.starts_with("}}")) {
            result += text.front();
            length = 2;
        } else if (text.front() == '{') {
            const char* const end = text.data() + text.size();
            // The index stays -1 when no number follows the brace, so At refuses "{}" just as it
            // does an index past the last value.
            int index = -1;
            const char* const close = std::from_chars(text.data() + 1, end, index).ptr;
            const std::string* value = At(values, index);
            if (!value || close == end || *close != '}') return std::nullopt;
            result += *value;
            // In "{0}" the closing brace is at offset 2, so three characters are taken.
            length = static_cast<std::size_t>(close - text.data()) + 1;
        } else if (text.front() == '}') {
            return std::nullopt;
        } else {
            result += text.front();
        }
        text.remove_prefix(length);
    }
    return result;
}

}  // namespace

std::string TextLocalization::Localize(std::string_view key) {
    if (key.empty()) return {};
    if (!_init) Init();
    const std::vector<std::string>* texts = GetAll(key);
    const std::string* text = texts ? At(*texts, CurrentLanguageIndex) : nullptr;
    // An empty cell or a row too short for the language counts as missing, like an unknown key.
    return text && !text->empty() ? *text : fmt::format("*{0}*", key);
}

std::string TextLocalization::Format(std::string_view text, const std::vector<std::string>& values) {
    if (std::optional<std::string> result = TryFormat(text, values)) return std::move(*result);
    engine::Log::Error("[TextLocalization/Format] A stray brace, or a placeholder without a value, in \"{}\"", text);
    return std::string(text);
}

bool TextLocalization::SelectLanguage(std::string_view code) {
    if (AvailableLanguages.empty()) Init();
    const auto found = std::find(AvailableLanguages.begin(), AvailableLanguages.end(), code);
    const bool isKnown = found != AvailableLanguages.end();
    // With -1, Localize answers keys between asterisks until a known code is selected.
    CurrentLanguageIndex = isKnown ? static_cast<int>(found - AvailableLanguages.begin()) : -1;
    // The index is set before listeners are told, so they already read texts in the new language.
    engine::EventSystem::CurrentObject().Broadcast("OnLocalize");
    OnLocalize.Raise();
    return isKnown;
}

std::string TextLocalization::CurrentLanguage() {
    const std::string* code = At(AvailableLanguages, CurrentLanguageIndex);
    return code ? *code : std::string();
}

std::vector<std::string> TextLocalization::Keys() {
    return GetAllStartingWith("");
}

// Loading the same key again changes the list behind this pointer, and Init removes it, so don't
// keep it.
const std::vector<std::string>* TextLocalization::GetAll(std::string_view key) {
    const auto entry = Dictionary.find(key);
    return entry == Dictionary.end() ? nullptr : &entry->second;
}

std::vector<std::string> TextLocalization::GetAllStartingWith(std::string_view prefix) {
    std::vector<std::string> keys;
    for (const auto& [key, texts] : Dictionary) {
        if (key.starts_with(prefix)) keys.push_back(key);
    }
    return keys;
}

bool TextLocalization::Load(const std::shared_ptr<engine::TextAsset>& asset) {
    return asset && Load(asset->text);
}

bool TextLocalization::Load(std::string_view text) {
    CsvReader reader(text);
    const auto header = reader.ReadCsv();
    if (!header || header->size() < 2) return false;
    if (AvailableLanguages.empty()) {
        AvailableLanguages.assign(header->begin() + 1, header->end());
        // The first column is the default language. Later tables skip this block and so leave the
        // selection alone.
        CurrentLanguageIndex = 0;
    }

    const auto isFilled = [](const std::string& field) { return !field.empty(); };
    while (const auto record = reader.ReadCsv()) {
        const auto texts = record->begin() + 1;
        // Rows without a key or without any text are passed over, so they cannot blank out an
        // earlier entry.
        if (isFilled(record->front()) && std::any_of(texts, record->end(), isFilled)) {
            // The whole list is replaced, not merged: a cell left empty here hides the earlier
            // table's text for that language.
            Dictionary[record->front()].assign(texts, record->end());
        }
    }
    return true;
}

void TextLocalization::Init() {
    const auto tables = engine::Assets::Resource<TextLocalizationFiles>("Localization");
    if (!tables) throw std::runtime_error("[TextLocalization/Init] The resource \"Localization\" is missing");
    Dictionary.clear();
    for (const auto& file : tables->files) Load(file);
    // Set last, so that after a throw the next Localize tries to load again.
    _init = true;
}

}  // namespace Localize
