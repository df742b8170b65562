#pragma once

#include <any>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/TypeInfo.h"

namespace pugi {
struct xml_node_struct;
}

namespace engine {

class Object;
class XmlFile;

/// Broken scene or asset data. The message starts with the file and the line.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value in data: an attribute's text, one word of it, or an element.
/// What cannot be read throws, and the reader of the enclosing element adds file and line.
class Source {
public:
    /// Where object paths start: at the object being filled, or with '#' anywhere below the root of its file.
    struct Scope {
        Object* self = nullptr;
        Object* root = nullptr;
        /// Given by the scenes, which know objects: the object at the path, or its component of the type.
        Described& (*resolve)(const Scope& scope, std::string_view path, const TypeInfo& type) = nullptr;
    };

    /// A call that an element wires to an event.
    struct Call {
        Described* target;
        std::function<void(const std::any& eventArgument)> invoke;
    };

    /// A text that stands in no file. It must outlive the source.
    explicit Source(std::string_view text) : _text(text) {}
    Source(const XmlFile& file, pugi::xml_node_struct* element, Scope scope);

    /// For an element, its `value` attribute or else its content.
    std::string_view Text() const { return _text; }
    /// The words of an attribute, or the children of an element.
    std::vector<Source> Items() const;

    /// Fills the target's fields from this element's attributes and children, but for the attributes in `ignored`.
    void ReadFields(const TypeInfo& type, void* target, std::span<const std::string_view> ignored = {}) const;
    /// The attributes alone.
    void ReadAttributes(const TypeInfo& type, void* target, std::span<const std::string_view> ignored) const;
    /// Refuses a target that lacks a required field and, given a `Described` one, runs its `OnLoaded`.
    void Check(const TypeInfo& type, void* target) const;

    /// The object at the path, or its component of the given type. Null for an empty path.
    Described* ResolveReference(const TypeInfo& type) const;
    /// The asset at the path, or the one described in place. Null for an empty path.
    std::shared_ptr<Asset> ResolveAsset(const TypeInfo& type) const;
    Call ResolveCall(const std::type_info* eventArgument) const;

    /// A new, unfilled instance of the type that this element names, which must be a `base`.
    std::unique_ptr<Described> Create(const TypeInfo& base) const;
    /// Fills and checks an asset made by `Create`.
    void ReadAsset(Asset& asset) const;

    /// Runs `work`, and gives what it throws this value's file and line, followed by `what`.
    void Located(std::string_view what, const std::function<void()>& work) const;

private:
    Source WithText(std::string_view text) const;
    void ReadField(const FieldInfo& field, void* target) const;
    Described& ResolveObject(std::string_view path, const TypeInfo& type) const;

    const XmlFile* _file = nullptr;
    pugi::xml_node_struct* _element = nullptr;
    Scope _scope;
    std::string_view _text;
    bool _isElement = false;
};

}  // namespace engine
