/*
 * Reads a whole data file, parses it and checks its depth, all in the constructor. The offsets of
 * the line breaks are kept, so that `Where` can later turn an element's offset into a line.
 */
#include "engine/data/XmlFile.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/data/Assets.h"

namespace engine {
namespace {

constexpr int kMaxDepth = 100;

}  // namespace

XmlFile::XmlFile(std::string file) : _file(std::move(file)) {
    const std::string text = ReadFile(_file);
    // Collected before parsing, because a parse error already needs them for its line.
    for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos; ++at) {
        _lineEnds.push_back(static_cast<std::ptrdiff_t>(at));
    }
    const pugi::xml_parse_result result = _document.load_buffer(text.data(), text.size());
    if (!result) throw DataError(fmt::format("{}: {}", Where(result.offset), result.description()));
    LimitDepth(Root(), 0);
}

void XmlFile::Fail(pugi::xml_node element, std::string_view message) const {
    throw DataError(fmt::format("{}: {}", Where(element), message));
}

std::string XmlFile::Where(std::ptrdiff_t offset) const {
    const auto linesBefore = std::lower_bound(_lineEnds.begin(), _lineEnds.end(), offset) - _lineEnds.begin();
    return fmt::format("{}:{}", _file, linesBefore + 1);
}

void XmlFile::LimitDepth(pugi::xml_node element, int depth) const {
    // The root has depth 0. Throwing at the first node past the limit also bounds this recursion.
    if (depth > kMaxDepth) Fail(element, "elements are nested too deeply");
    for (const pugi::xml_node child : element.children()) LimitDepth(child, depth + 1);
}

std::vector<pugi::xml_node> ChildElements(pugi::xml_node element) {
    std::vector<pugi::xml_node> children;
    for (const pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_element) children.push_back(child);
    }
    return children;
}

}  // namespace engine
