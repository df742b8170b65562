/*
 * Loads a template's XML and keeps it as data, from which `ObjectBuilder` makes each copy.
 */
#include "engine/scene/Template.h"

#include <stdexcept>

#include "engine/data/XmlFile.h"
#include "engine/scene/ObjectBuilder.h"

namespace engine {

std::shared_ptr<Template> Template::FromFile(const AssetFile& file) {
    auto loaded = std::make_shared<Template>();
    loaded->_xml = std::make_shared<XmlFile>(file.file);
    const pugi::xml_node root = loaded->_xml->Root();
    // Only the root element is checked here. A mistake further down shows when a copy is built.
    if (std::string_view(root.name()) != "Object") loaded->_xml->Fail(root, "a template's root element is Object");
    loaded->SetName(root.attribute("name").value());
    return loaded;
}

std::unique_ptr<Object> Template::Sample() const {
    return ObjectBuilder::Build(*this);
}

Object& Instantiate(const std::shared_ptr<Template>& original, Object* parent) {
    if (!original) throw std::logic_error("Cannot instantiate a template that is not set");
    // The copy is finished before it is attached, so a failed build never touches `parent`.
    return ObjectBuilder::Attach(ObjectBuilder::Build(*original), parent);
}

}  // namespace engine
