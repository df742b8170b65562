#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/XmlFile.h"
#include "engine/scene/Template.h"

namespace engine {

/// Turns scene and template files into objects that are complete but belong to no scene yet. Private to the engine.
///
/// It first makes every object and component, and only then reads the fields, so a reference may point anywhere.
/// A template's elements are read before those that override them.
class ObjectBuilder {
public:
    static std::unique_ptr<Object> Build(const Template& original);
    /// Answers the scene's root.
    static std::unique_ptr<Object> BuildScene(std::string_view name);
    /// Brings a built object to life below `parent`, or at the top of the active scene.
    static Object& Attach(std::unique_ptr<Object> object, Object* parent);

private:
    struct Fill {
        Source element;
        Described* target;
    };

    void ApplyScene(std::string_view name, Object& root);
    void ApplyTemplate(const Template& original, Object& object);
    void ApplyObject(const XmlFile& file, pugi::xml_node element, Object& object, Object& fileRoot);
    void ApplyContent(const XmlFile& file, pugi::xml_node element, Object& object, Object& fileRoot);
    void ReadFields() const;

    std::vector<Fill> _objects;
    std::vector<Fill> _components;
    std::vector<const Template*> _openTemplates;
    /// The scene and its bases, by file name. They stay open until the fields are read.
    std::map<std::string, XmlFile> _sceneFiles;
};

}  // namespace engine
