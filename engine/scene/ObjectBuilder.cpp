/*
 * Builds object trees from scene and template XML in two passes. The Apply methods call one
 * another down the elements, making objects and components and noting each element beside its
 * target in `_objects` or `_components`. `ReadFields` then goes through those lists in order, so
 * an element noted later overrides an earlier one. A builder serves one build and is dropped with
 * its lists, and nothing it makes is active until `Attach` or `Scenes` puts it in place.
 */
#include "engine/scene/ObjectBuilder.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "engine/data/Assets.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

template <class... Args>
[[noreturn]] void Refuse(fmt::format_string<Args...> format, Args&&... args) {
    throw std::invalid_argument(fmt::format(format, std::forward<Args>(args)...));
}

// Goes on after the first match, since a second one makes the name ambiguous and must be refused.
Object& UniqueObject(Object& root, std::string_view name) {
    Object* found = nullptr;
    root.Visit(Include::Inactive, [&](Object& object) {
        if (object.Name() != name) return;
        if (found) Refuse("several objects are named \"{}\"", name);
        found = &object;
    });
    if (!found) Refuse("no object is named \"{}\"", name);
    return *found;
}

// The object itself is tried before its components.
Described& InstanceOn(Object& object, const TypeInfo& type) {
    if (type.isInstance(object)) return object;
    if (Component* component = object.Get(type)) return *component;
    Refuse("\"{}\" has no {}", object.Name(), type.name);
}

// In "#Menu/Panel/Title" the one object named "Menu" below the file's root is the start and
// "Panel/Title" is followed from there. "#Menu" alone leaves "." to follow. Without the "#", the
// whole path starts at the object that holds the reference.
Described& Resolve(const Source::Scope& scope, std::string_view path, const TypeInfo& type) {
    Object* start = scope.self;
    std::string_view rest = path;
    if (path.starts_with('#')) {
        const std::size_t slash = path.find('/');
        start = &UniqueObject(*scope.root, path.substr(0, slash).substr(1));
        rest = slash == std::string_view::npos ? "." : path.substr(slash + 1);
    }
    Object* object = start->Find(rest);
    if (!object) Refuse("there is no object at \"{}\"", path);
    return InstanceOn(*object, type);
}

Source::Scope ScopeOf(Object& object, Object& fileRoot) {
    return {&object, &fileRoot, Resolve};
}

}  // namespace

std::unique_ptr<Object> ObjectBuilder::Build(const Template& original) {
    std::unique_ptr<Object> object(new Object());
    ObjectBuilder builder;
    builder.ApplyTemplate(original, *object);
    builder.ReadFields();
    return object;
}

std::unique_ptr<Object> ObjectBuilder::BuildScene(std::string_view name) {
    std::unique_ptr<Object> root = Object::MakeRoot();
    ObjectBuilder builder;
    builder.ApplyScene(name, *root);
    builder.ReadFields();
    return root;
}

Object& ObjectBuilder::Attach(std::unique_ptr<Object> object, Object* parent) {
    Object& attached = (parent ? *parent : Scenes::ActiveRoot()).Adopt(std::move(object));
    attached.RefreshActivity();
    return attached;
}

void ObjectBuilder::ApplyScene(std::string_view name, Object& root) {
    const std::string fileName = fmt::format("scenes/{}.xml", name);
    const auto path = Assets::Locate(fileName);
    if (!path) throw DataError(fileName + ": there is no such scene");
    // A scene has one base at most, so meeting a file name twice in the chain can only mean a
    // loop. The map also keeps `file` valid while the call for the base adds entries.
    const auto [entry, isNew] = _sceneFiles.try_emplace(fileName, *path);
    const XmlFile& file = entry->second;
    if (!isNew) file.Fail(file.Root(), "the scene is its own base");
    if (std::string_view(file.Root().name()) != "Scene") file.Fail(file.Root(), "a scene's root element is Scene");

    // The base fills the same root first, so that this file's Override elements find its objects
    // and this file's fields are read after the base's.
    if (const pugi::xml_attribute base = file.Root().attribute("base")) ApplyScene(base.value(), root);
    ApplyContent(file, file.Root(), root, root);
    // `ApplyContent` takes any element but Object and Override for a component, so one directly
    // below Scene would end up on the root.
    if (!root._components.empty()) file.Fail(file.Root(), "components belong inside an Object");
}

void ObjectBuilder::ApplyTemplate(const Template& original, Object& object) {
    // Holds only the templates being applied at this moment, so using one twice side by side is
    // allowed and only nesting it in itself is refused.
    if (std::find(_openTemplates.begin(), _openTemplates.end(), &original) != _openTemplates.end()) {
        throw std::invalid_argument(original.Name() + " contains itself");
    }
    _openTemplates.push_back(&original);
    // The copy is its own file root: a "#" path inside a template searches that copy alone, and
    // two copies in one scene don't make its names ambiguous.
    ApplyObject(*original._xml, original._xml->Root(), object, object);
    object.SetName(original.Name());
    _openTemplates.pop_back();
}

void ObjectBuilder::ApplyObject(const XmlFile& file, pugi::xml_node element, Object& object, Object& fileRoot) {
    const Source source(file, element.internal_object(), ScopeOf(object, fileRoot));
    // Must come before the element's own name and entry in `_objects`. A template named "Door"
    // used with name="Gate" thus gives "Gate".
    if (const pugi::xml_attribute path = element.attribute("template")) {
        source.Located("template", [&] { ApplyTemplate(*Assets::Load<Template>(path.value()), object); });
    }
    if (const pugi::xml_attribute name = element.attribute("name")) object.SetName(name.value());
    _objects.push_back({source, &object});
    ApplyContent(file, element, object, fileRoot);
}

void ObjectBuilder::ApplyContent(const XmlFile& file, pugi::xml_node element, Object& object, Object& fileRoot) {
    // An element takes over the first component of its type that a template brought; any other adds one.
    std::vector<Component*> inherited;
    // Listed before the loop, so a component that this element adds is not taken over by a later
    // child of the same type.
    inherited.reserve(object._components.size());
    for (const auto& component : object._components) inherited.push_back(component.get());

    for (const pugi::xml_node child : ChildElements(element)) {
        const std::string_view kind = child.name();
        if (kind == "Object") {
            ApplyObject(file, child, object.Adopt(std::unique_ptr<Object>(new Object())), fileRoot);
        } else if (kind == "Override") {
            const std::string_view path = child.attribute("path").value();
            // The search runs at once, so it finds only what a template, a base or an earlier
            // element has already made.
            Object* target = object.Find(path);
            if (!target) file.Fail(child, fmt::format("there is no object at \"{}\" to override", path));
            ApplyObject(file, child, *target, fileRoot);
        } else {
            const Source source(file, child.internal_object(), ScopeOf(object, fileRoot));
            const auto same = std::find_if(inherited.begin(), inherited.end(),
                                           [kind](Component* c) { return c && c->GetType().name == kind; });
            // Emptying the slot lets each inherited component be taken once. With one inherited
            // and two elements of its type, the first takes it over and the second adds another.
            Component* component = same == inherited.end() ? nullptr : std::exchange(*same, nullptr);
            if (!component) {
                auto* created = static_cast<Component*>(source.Create(TypeOf<Component>()).release());
                component = &object.Add(std::unique_ptr<Component>(created));
            }
            // A component that was taken over is noted again, behind the template's entry for it,
            // and so is read twice, the template's fields first.
            _components.push_back({source, component});
        }
    }
}

void ObjectBuilder::ReadFields() const {
    constexpr std::string_view kStructure[] = {"name", "template", "path"};
    for (const Fill& fill : _objects) fill.element.ReadAttributes(TypeOf<Object>(), fill.target, kStructure);
    for (const Fill& fill : _components) fill.element.ReadFields(fill.target->GetType(), fill.target);

    // Waits until every element has been read, since a later one may still change a component. One
    // that is listed twice is checked once, through its first element.
    std::unordered_set<const Described*> checked;
    for (const Fill& fill : _components) {
        if (checked.insert(fill.target).second) fill.element.Check(fill.target->GetType(), fill.target);
    }
}

}  // namespace engine
