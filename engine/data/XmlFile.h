#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Source.h"

namespace engine {

/// A parsed data file that can say where its elements stand. Private to the engine.
class XmlFile {
public:
    /// Throws `DataError` when the file is unreadable, malformed or absurdly deep.
    explicit XmlFile(std::string file);

    pugi::xml_node Root() const { return _document.document_element(); }
    Source RootSource() const { return {*this, Root().internal_object(), {}}; }

    /// "file:line"
    std::string Where(pugi::xml_node element) const { return Where(element.offset_debug()); }
    [[noreturn]] void Fail(pugi::xml_node element, std::string_view message) const;

private:
    std::string Where(std::ptrdiff_t offset) const;
    void LimitDepth(pugi::xml_node element, int depth) const;

    std::string _file;
    std::vector<std::ptrdiff_t> _lineEnds;
    pugi::xml_document _document;
};

std::vector<pugi::xml_node> ChildElements(pugi::xml_node element);

}  // namespace engine
