#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Template.h"

/// A fixed number of copies of one template, each with a `T`. A copy is free while it is not active in the hierarchy.
/// It is a field of a component: `<_pool _prefab="ui/card" _amountToCreate="3"/>`.
template <class T>
class ObjectPooling {
public:
    struct ObjectPoolingInstance {
        engine::Ref<engine::Object> Instance;
        engine::Ref<T> Component;

        void SetActive(bool isActive) const { Instance->SetActive(isActive); }
    };

    static constexpr const char* DefaultParentObjectName = "Default Object Pool";

    static void Describe(engine::Type<ObjectPooling>& type) {
        type.Field("_prefab", &ObjectPooling::_prefab).Required();
        type.Field("_parent", &ObjectPooling::_parent);
        type.Field("_offset", &ObjectPooling::_offset);
        type.Field("_amountToCreate", &ObjectPooling::_amountToCreate).Min(0).Max(kMostCopies);
    }

    engine::Vec3 Offset() const { return _offset; }

    /// Destroys the copies there are, and makes new ones that are switched off.
    void Setup(engine::Object* parent = nullptr) {
        _parent = GetParent(parent);
        for (const ObjectPoolingInstance& copy : instances.value_or(Copies())) {
            if (copy.Instance) copy.Instance->Destroy();
        }
        instances = Copies();
        for (int i = 0; i < _amountToCreate; ++i) {
            engine::Object& copy = engine::Instantiate(_prefab, _parent.Get());
            instances->push_back({copy, copy.Get<T>()});
            instances->back().SetActive(false);
        }
    }

    /// The given parent, else the pool's own, else an object shared by all pools of `T`.
    engine::Object& GetParent(engine::Object* parent) const {
        if (parent) return *parent;
        if (_parent) return *_parent;
        if (!DefaultParentObject) DefaultParentObject = engine::Object::Create(DefaultParentObjectName);
        return *DefaultParentObject;
    }

    /// The first free copy, or null.
    const ObjectPoolingInstance* GetInactiveInstance() const {
        if (!instances) return nullptr;
        for (const ObjectPoolingInstance& copy : *instances) {
            if (copy.Instance && !copy.Instance->IsActiveInHierarchy()) return &copy;
        }
        return nullptr;
    }

    /// These answer the first free copy without switching it on. They are empty when every copy is in use.
    engine::Ref<T> GetComponent() { return FirstFree().Component; }
    // Not called by the game; kept on purpose.
    engine::Ref<engine::Object> GetObject() { return FirstFree().Instance; }

    // Not called by the game; kept on purpose.
    /// Places the first free copy and switches it on. When there is none it answers a stand-in that belongs to no
    /// object, and that lasts until the next one.
    engine::Ref<T> Spawn(engine::Vec3 position) {
        const ObjectPoolingInstance copy = FirstFree();
        if (!copy.Instance) {
            _standIn = std::make_shared<T>();
            return _standIn.get();
        }
        copy.Instance->SetWorldPosition(position + _offset);
        copy.SetActive(true);
        return copy.Component;
    }

private:
    using Copies = std::vector<ObjectPoolingInstance>;
    static constexpr int kMostCopies = 1000;

    ObjectPoolingInstance FirstFree() {
        if (!instances) Setup();
        const ObjectPoolingInstance* copy = GetInactiveInstance();
        return copy ? *copy : ObjectPoolingInstance();
    }

    static inline engine::Ref<engine::Object> DefaultParentObject;

    std::shared_ptr<engine::Template> _prefab;
    engine::Ref<engine::Object> _parent;
    engine::Vec3 _offset{0};
    int _amountToCreate = 3;
    /// Nothing until the first set-up.
    std::optional<Copies> instances;
    std::shared_ptr<T> _standIn;
};
