/*
 * Fills described objects from XML elements with the help of their type information. `ReadFields`
 * finds a field for each attribute and child element and lets the field's reader convert it;
 * `Check` then tests required fields and runs `OnLoaded`. Errors rise to the nearest `Located`
 * with a file, which adds the position. Object references go through the scope's resolver, while
 * assets come from the library or are built in place. A source made from an element points into
 * its `XmlFile`, so that file must outlive it.
 */
#include "engine/data/Source.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/data/Assets.h"
#include "engine/data/XmlFile.h"

namespace engine {
namespace {

template <class... Args>
[[noreturn]] void Refuse(fmt::format_string<Args...> format, Args&&... args) {
    throw std::invalid_argument(fmt::format(format, std::forward<Args>(args)...));
}

// An element that matches no field by name goes to the type's first `Children` field, because
// there the element's name is the type of a list entry. Attributes have no such fallback.
const FieldInfo& FieldFor(const TypeInfo& type, std::string_view name, bool isElement) {
    if (const FieldInfo* field = type.FindField(name)) return *field;
    for (const FieldInfo& field : type.fields) {
        if (isElement && field.form == FieldInfo::Form::Children) return field;
    }
    Refuse("{} has no such field", type.name);
}

// Limits are inclusive and hold for each component alone: with limits 0 and 1, "0.5 2" fails on
// the 2. The value has already been stored when it is refused.
void CheckBounds(const FieldInfo& field, void* target) {
    if (field.numberCount == 0) return;
    const Vec4 numbers = field.getNumbers(target);
    for (int i = 0; i < field.numberCount; ++i) {
        if (numbers[i] < field.min) Refuse("{} is below the least value, {}", numbers[i], field.min);
        if (numbers[i] > field.max) Refuse("{} is above the greatest value, {}", numbers[i], field.max);
    }
}

}  // namespace

Source::Source(const XmlFile& file, pugi::xml_node_struct* element, Scope scope)
    : _file(&file), _element(element), _scope(scope), _isElement(true) {
    const pugi::xml_node node(element);
    // The attribute counts by being present, so an empty `value` still hides the element's
    // content.
    _text = node.attribute("value") ? node.attribute("value").value() : Trim(node.child_value());
}

// Keeps the element so that errors can still name its place, but the result no longer gives access
// to attributes or children.
Source Source::WithText(std::string_view text) const {
    Source source = *this;
    source._text = text;
    source._isElement = false;
    return source;
}

void Source::Located(std::string_view what, const std::function<void()>& work) const {
    // Without a file there is no position to add, so errors pass through unchanged.
    if (!_file) return work();
    const pugi::xml_node node(_element);
    try {
        work();
    } catch (const DataError&) {
        // A deeper element has already added its position; wrapping the error again would put the
        // outer, less exact one in front.
        throw;
    } catch (const std::exception& error) {
        _file->Fail(node, fmt::format("{}: {}", what.empty() ? node.name() : what, error.what()));
    }
}

std::vector<Source> Source::Items() const {
    std::vector<Source> items;
    // For an element, the words of its text come first and its child elements follow, so a list
    // may mix both.
    for (const std::string_view word : Words(_text)) items.push_back(WithText(word));
    if (!_isElement) return items;
    for (const pugi::xml_node child : ChildElements(pugi::xml_node(_element))) {
        items.emplace_back(*_file, child.internal_object(), _scope);
    }
    return items;
}

void Source::ReadField(const FieldInfo& field, void* target) const {
    field.read(target, *this);
    // Reads the value back through the field's getter, so for a property the limits apply to what
    // the setter stored.
    CheckBounds(field, target);
}

void Source::ReadAttributes(const TypeInfo& type, void* target, std::span<const std::string_view> ignored) const {
    if (!_isElement) Refuse("a {} is written as an element", type.name);
    for (const pugi::xml_attribute attribute : pugi::xml_node(_element).attributes()) {
        const std::string_view name = attribute.name();
        if (std::find(ignored.begin(), ignored.end(), name) != ignored.end()) continue;
        Located(name, [&] { WithText(attribute.value()).ReadField(FieldFor(type, name, false), target); });
    }
}

void Source::ReadFields(const TypeInfo& type, void* target, std::span<const std::string_view> ignored) const {
    // Attributes go first, so a field given in both ways is read from the child element last.
    // `ReadAttributes` also refuses a source that is no element, which the loop below relies on.
    ReadAttributes(type, target, ignored);
    for (const pugi::xml_node child : ChildElements(pugi::xml_node(_element))) {
        const Source value(*_file, child.internal_object(), _scope);
        value.Located({}, [&] { value.ReadField(FieldFor(type, child.name(), true), target); });
    }
}

void Source::Check(const TypeInfo& type, void* target) const {
    Located(type.name, [&] {
        for (const FieldInfo& field : type.fields) {
            // Looks at the value, not at whether the data named the field: a default that is not
            // empty passes. Numbers have no `isEmpty` and are not tested.
            if (field.isRequired && field.isEmpty && field.isEmpty(target)) Refuse("{} must be set", field.name);
        }
        // `isInstance` is set for `Described` types, so it also tells whether this cast is valid.
        // `OnLoaded` comes last and can count on the required fields tested above.
        if (type.isInstance) static_cast<Described*>(target)->OnLoaded();
    });
}

Described& Source::ResolveObject(std::string_view path, const TypeInfo& type) const {
    if (!_scope.resolve) Refuse("only scenes and templates can refer to objects");
    return _scope.resolve(_scope, path, type);
}

Described* Source::ResolveReference(const TypeInfo& type) const {
    return _text.empty() ? nullptr : &ResolveObject(_text, type);
}

std::unique_ptr<Described> Source::Create(const TypeInfo& base) const {
    const pugi::xml_node node(_element);
    // The base is compared by name first and so need not be registered; a derived type must be
    // found by `TypeInfo::Find`. A type that cannot be default-constructed has no `create` and is
    // refused as well.
    const TypeInfo* type = base.name == node.name() ? &base : TypeInfo::Find(node.name());
    if (!type || !type->create) _file->Fail(node, fmt::format("unknown type {}", node.name()));
    std::unique_ptr<Described> instance = type->create();
    if (!base.isInstance(*instance)) _file->Fail(node, fmt::format("{} is no {}", type->name, base.name));
    return instance;
}

void Source::ReadAsset(Asset& asset) const {
    constexpr std::string_view kName[] = {"name"};
    const TypeInfo& type = asset.GetType();
    if (const auto name = pugi::xml_node(_element).attribute("name")) asset.SetName(name.value());
    Described* target = &asset;
    // `name` is skipped as a field unless the type describes one of that name; then the attribute
    // sets both the asset's name and the field.
    ReadFields(type, target, std::span(kName).first(type.FindField("name") ? 0 : 1));
    Check(type, target);
}

// An element is the asset itself when it is named after a type; else it holds a path or wraps the asset's element.
std::shared_ptr<Asset> Source::ResolveAsset(const TypeInfo& type) const {
    if (_isElement) {
        const pugi::xml_node node(_element);
        const std::vector<pugi::xml_node> children = ChildElements(node);
        // An asset built in place is not entered in the library, so reading the same element twice
        // gives two separate assets.
        if (type.name == node.name() || TypeInfo::Find(node.name())) {
            auto asset = ShareAsset(Create(type));
            asset->SetName(node.name());
            ReadAsset(*asset);
            return asset;
        }
        // Goes one level down, so a field's element can wrap the asset's own element. This comes
        // before the text, which is used as a path when there is not exactly one child.
        if (children.size() == 1) return Source(*_file, children[0].internal_object(), _scope).ResolveAsset(type);
        if (_text.empty())
            _file->Fail(node, fmt::format("{} is no known type, and holds no single asset", node.name()));
    }
    return _text.empty() ? nullptr : Assets::Load(type, _text);
}

Source::Call Source::ResolveCall(const std::type_info* eventArgument) const {
    const pugi::xml_node node(_element);
    if (!_isElement || std::string_view(node.name()) != "Call") Refuse("an event holds Call elements");

    Call call{};
    Located({}, [&] {
        const std::string_view name = node.attribute("operation").value();
        const std::vector<std::string_view> parts = Split(name, '.');
        const TypeInfo* type = parts.size() == 2 ? TypeInfo::Find(parts[0]) : nullptr;
        // A name needs exactly one dot: "Door.Open" splits in two, while "Open" or "A.B.C" leaves
        // `type` null.
        if (!type || !type->FindOperation(parts[1])) Refuse("\"{}\" is no known Type.Operation", name);
        const OperationInfo* operation = type->FindOperation(parts[1]);
        Described* target = &ResolveObject(node.attribute("target").as_string("."), *type);

        std::any constant;
        if (node.attribute("value")) {
            if (!operation->argument) Refuse("{} takes no value", name);
            // The constant is converted once, here, so a bad value fails while loading and not
            // when the event fires. `_text` is the `value` attribute at this point.
            constant = operation->readArgument(WithText(_text));
        } else if (operation->argument && !(eventArgument && *eventArgument == *operation->argument)) {
            Refuse("{} needs a value", name);
        }
        // A constant from the data takes precedence over what the event sends. The closure keeps
        // plain pointers to the target and the operation, so both must stay in place while it can
        // be called.
        call = {target,
                [=](const std::any& sent) { operation->invoke(*target, constant.has_value() ? constant : sent); }};
    });
    return call;
}

}  // namespace engine
