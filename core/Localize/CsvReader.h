#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Localize {

/// Splits a UTF-8 table into records. A quoted field may hold commas, doubled quotes and line breaks; anywhere,
/// a backslash and an "n" stand for a line feed. A quote that neither opens nor closes a field is part of its text.
class CsvReader {
public:
    /// The bytes must outlive the reader.
    explicit CsvReader(std::string_view bytes) : _mBuffer(bytes) {}

    /// The next record's fields. Nothing at the end of the table, or when a quoted field is never closed.
    std::optional<std::vector<std::string>> ReadCsv();

private:
    std::optional<std::string> ReadLine();
    /// Takes the text up to the closing quote off `line`, which it refills as often as it runs out.
    std::optional<std::string> ReadQuoted(std::string& line, std::size_t& position);

    std::string_view _mBuffer;
    std::size_t _mOffset = 0;
};

}  // namespace Localize
