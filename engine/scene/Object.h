#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

/// Whether a search also goes through objects that are switched off.
enum class Include { Active, Inactive };
/// What stays as it is when an object gets a new parent.
enum class Keep { Local, World };

/// A node of a scene. It owns its children and components; everything else holds a `Ref` to it.
class Object final : public Described, public Transform {
public:
    static void Describe(Type<Object>& type);
    ~Object() override;

    /// A new, empty object below `parent`, or at the top of the active scene.
    static Object& Create(std::string name, Object* parent = nullptr);
    static int LiveCount();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top of the scene down to this object, joined by '/'.
    std::string Path() const;

    int layer = 0;
    /// A hidden object runs as usual, but searches through the scenes pass it by.
    bool hidden = false;

    /// The object's own switch.
    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Null at the top of a scene.
    Object* Parent() const;
    /// Makes it the last child of `parent`, or with none a top object of its scene.
    void SetParent(Object* parent, Keep keep = Keep::Local);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Object& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    /// A copy, so the loop over it may move and destroy them.
    std::vector<Object*> Children() const;
    int SiblingIndex() const;
    /// An index past the last child means the last place.
    void SetSiblingIndex(int index);

    /// Follows names, "." and ".." from this object, also through inactive ones. Null when there is no such object.
    Object* Find(std::string_view path);
    /// Visits this object and those below it, parents first. `visit` must not change the hierarchy.
    /// `Include::Active` leaves out the branches below this object that are switched off.
    void Visit(Include include, const std::function<void(Object&)>& visit);

    /// Adds a component, which on an active object is created and enabled at once.
    template <class T>
    T& Add() {
        TypeOf<T>();
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first component that is a `T` (which may be an interface), or null.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    Component* Get(const TypeInfo& type) const;
    /// Throws when there is none.
    template <class T>
    T& Require() const {
        T* component = Get<T>();
        if (!component) ThrowMissing(typeid(T));
        return *component;
    }
    /// On this object or the nearest above it.
    template <class T>
    T* GetInParents() const {
        T* component = Get<T>();
        return component || !Parent() ? component : Parent()->GetInParents<T>();
    }
    /// On this object and those below it, in hierarchy order.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Include include = Include::Active) {
        std::vector<Ref<T>> found;
        Visit(include, [&](Object& object) { object.CollectComponents(found); });
        return found;
    }
    template <class T>
    T* GetInChildren(Include include = Include::Active) {
        const auto all = GetAllInChildren<T>(include);
        return all.empty() ? nullptr : all.front().Get();
    }
    template <class T>
    void CollectComponents(std::vector<Ref<T>>& found) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }

    /// Calls the described operation of that name on each component that has one. Answers whether any had.
    bool Send(std::string_view operation);
    /// `Send` to this object and every active one below it.
    void Broadcast(std::string_view operation);

    /// Moves the object's whole top-level branch out of its scene, so that it survives scene loads.
    void KeepAcrossLoads();
    /// Destroys the object and all below it at the end of the frame. Until then nothing on it is newly enabled.
    void Destroy();
    /// References test false at once. The memory lasts until the end of the frame, so a method may destroy its own
    /// object.
    void DestroyNow();
    /// True from the call of `Destroy` on this object or one above it.
    bool IsDoomed() const;

private:
    friend class Component;
    friend class ObjectBuilder;
    friend class Scenes;

    Object();
    /// The nameless holder of a scene's top objects. It is inactive until the scene is.
    static std::unique_ptr<Object> MakeRoot();
    /// Carries out the frame's `Destroy` calls.
    static void DestroyDoomed();
    static void FreeDestroyed();

    Object& Root();
    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Release();
    void Remove(Component& component);
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    std::string _name;
    Object* _parent = nullptr;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _active = true;
    bool _activeInHierarchy = false;
    bool _isRoot = false;
    bool _isDoomed = false;
    bool _isBeingDestroyed = false;
};

}  // namespace engine
