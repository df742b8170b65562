/*
 * Cuts a table into records, one per call, by moving one offset forward through the bytes. A
 * record starts as a single line. A quoted field still open at its end pulls in the next one, so
 * ReadQuoted may replace the line that ReadCsv is walking through.
 */
#include "core/Localize/CsvReader.h"

#include <algorithm>

namespace Localize {

// Control bytes before a record are skipped, so blank lines give no record and each record has at
// least one field.
std::optional<std::vector<std::string>> CsvReader::ReadCsv() {
    while (_mOffset < _mBuffer.size() && static_cast<unsigned char>(_mBuffer[_mOffset]) < ' ') ++_mOffset;
    std::optional<std::string> line = ReadLine();
    if (!line) return std::nullopt;

    std::vector<std::string> fields;
    for (std::size_t position = 0; position < line->size();) {
        std::string& field = fields.emplace_back();
        if ((*line)[position] == '"') {
            std::optional<std::string> quoted = ReadQuoted(*line, ++position);
            if (!quoted) return std::nullopt;
            field = std::move(*quoted);
        }
        const std::size_t end = std::min(line->find(',', position), line->size());
        field.append(*line, position, end - position);
        // "a,,b" gives three fields, but "a," only one.
        position = end + 1;
    }
    return fields;
}

std::optional<std::string> CsvReader::ReadLine() {
    if (_mOffset >= _mBuffer.size()) return std::nullopt;
    const std::size_t end = std::min(_mBuffer.find_first_of("\r\n", _mOffset), _mBuffer.size());
    std::string line;
    for (const char byte : _mBuffer.substr(_mOffset, end - _mOffset)) {
        if (byte == 'n' && line.ends_with('\\')) {
            line.back() = '\n';
        } else {
            line += byte;
        }
    }
    // This may pass the buffer's end, which the test at the top allows for.
    _mOffset = end + 1;
    return line;
}

std::optional<std::string> CsvReader::ReadQuoted(std::string& line, std::size_t& position) {
    std::string text;
    while (true) {
        if (position == line.size()) {
            std::optional<std::string> next = ReadLine();
            if (!next) return std::nullopt;
            line = std::move(*next);
            position = 0;
            text += '\n';
        } else if (line[position] != '"') {
            // A doubled quote adds one quote to the text; a single one, even as the line's last
            // byte, closes the field.
            text += line[position++];
        } else if (line.compare(position, 2, "\"\"") == 0) {
            text += '"';
            position += 2;
        } else {
            ++position;
            return text;
        }
    }
}

}  // namespace Localize
