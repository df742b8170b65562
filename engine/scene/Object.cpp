/*
 * Keeps the tree of objects and the order of its callbacks. A change of switch or parent ends in
 * `RefreshActivity`, which settles the flags of the whole branch before it calls into components.
 * Destruction goes in stages: `Destroy` queues an object, `DestroyDoomed` runs `DestroyNow` on the
 * queue, that moves the branch to the graveyard, and `FreeDestroyed` releases the memory.
 * Callbacks can therefore remove what is still being worked on.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

int liveObjects = 0;

struct Graveyard {
    std::vector<Ref<Object>> doomed;
    std::vector<std::unique_ptr<Described>> destroyed;
};

template <class T>
auto FindOwned(std::vector<std::unique_ptr<T>>& owners, const T* owned) {
    return std::find_if(owners.begin(), owners.end(), [owned](const auto& owner) { return owner.get() == owned; });
}

// `owned` must be in `owners`, as the place found is used without a check for the end.
template <class T>
std::unique_ptr<T> TakeOwned(std::vector<std::unique_ptr<T>>& owners, const T* owned) {
    const auto place = FindOwned(owners, owned);
    std::unique_ptr<T> taken = std::move(*place);
    owners.erase(place);
    return taken;
}

/// "x y" for a point, or "left bottom right top" for a span.
struct Anchors {
    Vec2 min;
    Vec2 max;

    static Anchors Parse(std::string_view text) {
        const std::vector<float> n = ParseFloats(text);
        if (n.size() != 2 && n.size() != 4) throw std::invalid_argument("an anchor is two or four numbers");
        // With two numbers both corners read the same pair, so "0.5 1" gives min and max (0.5, 1).
        return {{n[0], n[1]}, {n[n.size() - 2], n.back()}};
    }
};

// The margin is the distance from the anchors inwards to the left, bottom, right and top edge.
Vec4 MarginOf(const Object& object) {
    // At position (0, 0), size (100, 40) and pivot (0.5, 0.5), `low` is (-50, -20) and the margin
    // is -50, -20, -50, -20.
    const Vec2 low = object.AnchoredPosition() - object.size * object.pivot;
    return {low, -(low + object.size)};
}

void SetMargin(Object& object, Vec4 margin) {
    const Vec2 low{margin.x, margin.y};
    // The size must be set first, as the position is worked out from it. Margins of 10 all round
    // give size (-20, -20) and, with the pivot at 0.5, position (0, 0).
    object.size = -low - Vec2(margin.z, margin.w);
    object.SetAnchoredPosition(low + object.size * object.pivot);
}

}  // namespace

void Object::Describe(Type<Object>& type) {
    type.Property("active", &Object::IsActive, &Object::SetActive);
    // The range matches the 32 bits of a `LayerMask`.
    type.Field("layer", &Object::layer).Min(0).Max(31);
    type.Field("position", &Object::position);
    type.Property("rotation", &Object::EulerAngles, &Object::SetEulerAngles);
    type.Field("scale", &Object::scale);
    type.Property(
        "anchor",
        [](Object& object) {
            return Anchors{object.anchorMin, object.anchorMax};
        },
        [](Object& object, Anchors anchors) {
            object.anchorMin = anchors.min;
            object.anchorMax = anchors.max;
        });
    type.Field("pivot", &Object::pivot);
    type.Field("size", &Object::size);
    type.Property("margin", &MarginOf, &SetMargin);
    type.Operation("SetActive", &Object::SetActive);
}

Object::Object() {
    ++liveObjects;
}

Object::~Object() {
    --liveObjects;
}

int Object::LiveCount() {
    return liveObjects;
}

Object& Object::Create(std::string name, Object* parent) {
    Object& object = (parent ? *parent : Scenes::ActiveRoot()).Adopt(std::unique_ptr<Object>(new Object()));
    object._name = std::move(name);
    object.RefreshActivity();
    return object;
}

std::unique_ptr<Object> Object::MakeRoot() {
    std::unique_ptr<Object> root(new Object());
    // The mark lets a root become active without a parent, which `PropagateActivity` denies to
    // other objects.
    root->_isRoot = true;
    root->_active = false;
    return root;
}

std::string Object::Path() const {
    return Parent() ? Parent()->Path() + '/' + _name : _name;
}

void Object::SetActive(bool active) {
    _active = active;
    RefreshActivity();
}

// Callbacks may switch anything on or off again, so each step looks at the state as it is by then.
void Object::RefreshActivity() {
    // Plain pointers hold through the callbacks, because removed components stay in the graveyard
    // until `FreeDestroyed`.
    std::vector<Component*> affected;
    PropagateActivity(affected);
    for (Component* component : affected) {
        if (!component->Owner()._activeInHierarchy) component->OnObjectSwitchedOff();
    }
    // Creating them all before enabling the first lets an `OnEnable` use what another component
    // set up in `OnCreate`.
    for (Component* component : affected) component->Create();
    for (Component* component : affected) component->Refresh();
}

void Object::PropagateActivity(std::vector<Component*>& affected) {
    const bool active = _active && !_isBeingDestroyed && (_parent ? _parent->_activeInHierarchy : _isRoot);
    // Where the flag stays the same, so do those below it, and the branch can be skipped.
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const auto& child : _children) child->PropagateActivity(affected);
}

Object* Object::Parent() const {
    return _parent && !_parent->_isRoot ? _parent : nullptr;
}

Object& Object::Root() {
    return _parent ? _parent->Root() : *this;
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    child->_parent = this;
    child->_parentTransform = _isRoot ? nullptr : this;
    return *_children.emplace_back(std::move(child));
}

// Needs a parent. The result is the sole owner of the object, and activity stays as it was until
// the caller refreshes it.
std::unique_ptr<Object> Object::Release() {
    _parentTransform = nullptr;
    return TakeOwned(std::exchange(_parent, nullptr)->_children, this);
}

void Object::SetParent(Object* parent, Keep keep) {
    if (_isBeingDestroyed) return;
    // The walk begins at `parent` itself, so moving an object to itself is refused as well as
    // moving it to a descendant.
    for (const Object* above = parent; above; above = above->_parent) {
        if (above == this) throw std::logic_error("Cannot move " + Path() + " below itself");
    }
    if (parent && parent->_isBeingDestroyed) throw std::logic_error("Cannot move " + Path() + " to a destroyed object");

    // Read before the move, while the old parent still counts.
    const Vec3 worldPosition = WorldPosition();
    const Quat worldRotation = WorldRotation();
    const Vec3 worldScale = WorldScale();
    Object& holder = parent ? *parent : Root();
    holder.Adopt(Release());
    if (keep == Keep::World) {
        SetWorldPosition(worldPosition);
        SetWorldRotation(worldRotation);
        const Vec3 parentScale = holder.WorldScale();
        for (int axis = 0; axis < 3; ++axis) {
            // World scale 2 below a parent of scale 4 becomes 0.5. On an axis where the parent's
            // scale is 0 no local value could restore it, so the old one stays.
            if (parentScale[axis] != 0) scale[axis] = worldScale[axis] / parentScale[axis];
        }
    }
    RefreshActivity();
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.push_back(child.get());
    return children;
}

int Object::SiblingIndex() const {
    return _parent ? static_cast<int>(FindOwned(_parent->_children, this) - _parent->_children.begin()) : 0;
}

void Object::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    std::unique_ptr<Object> self = TakeOwned(siblings, this);
    // `ChildCount` no longer includes this object: of three siblings two are left, so index 5
    // becomes 2, the last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), std::move(self));
}

// From a top object ".." reaches the root, so "../Door" finds a top object beside it, but a path
// that ends at the root gives null. Among children of the same name the first wins.
Object* Object::Find(std::string_view path) {
    Object* object = this;
    for (const std::string_view step : Split(path, '/')) {
        if (step == "..") {
            object = object->_parent;
        } else if (step != ".") {
            const auto& children = object->_children;
            const auto child =
                std::find_if(children.begin(), children.end(), [&](auto& c) { return c->_name == step; });
            object = child == children.end() ? nullptr : child->get();
        }
        if (!object) return nullptr;
    }
    return object->_isRoot ? nullptr : object;
}

void Object::Visit(Include include, const std::function<void(Object&)>& visit) {
    visit(*this);
    for (const auto& child : _children) {
        // Tests the child's own switch, not its activity in the hierarchy, so a search that starts
        // inside an inactive branch still goes down.
        if (child->_active || include == Include::Inactive) child->Visit(include, visit);
    }
}

Component& Object::Add(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    // `Create` and `Refresh` both read the owner, and `Refresh` enables nothing that is not yet
    // created. On an inactive object both wait for `RefreshActivity`.
    added._owner = this;
    added.Create();
    added.Refresh();
    return added;
}

void Object::Remove(Component& component) {
    // The component may be running one of its own methods, so it is kept for now instead of being
    // freed.
    Immortal<Graveyard>().destroyed.push_back(TakeOwned(_components, &component));
}

Component* Object::Get(const TypeInfo& type) const {
    for (const auto& component : _components) {
        if (type.isInstance(*component)) return component.get();
    }
    return nullptr;
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(Path() + " has no " + NameOf(type));
}

bool Object::Send(std::string_view operation) {
    // An operation may add or destroy components, so the calls go over a list of references taken
    // beforehand.
    std::vector<Ref<Component>> components;
    CollectComponents(components);
    bool received = false;
    for (const Ref<Component>& component : components) {
        if (component && component->TryCall(operation)) received = true;
    }
    return received;
}

void Object::Broadcast(std::string_view operation) {
    for (const Ref<Component>& component : GetAllInChildren<Component>()) {
        if (component) component->TryCall(operation);
    }
}

void Object::KeepAcrossLoads() {
    if (Parent()) return Parent()->KeepAcrossLoads();
    // A branch that is already kept is left alone, since `SetParent` would move it to the last
    // place.
    if (_parent != &Scenes::KeptRoot()) SetParent(&Scenes::KeptRoot());
}

void Object::Destroy() {
    // The flag keeps a second call from queuing the object again.
    if (!std::exchange(_isDoomed, true)) Immortal<Graveyard>().doomed.emplace_back(this);
}

bool Object::IsDoomed() const {
    return _isDoomed || (_parent && _parent->IsDoomed());
}

void Object::DestroyNow() {
    if (_isBeingDestroyed) return;
    _isDoomed = true;
    // Marking the whole branch first makes nested `DestroyNow` and `SetParent` calls on it do
    // nothing, and lets `RefreshActivity` disable everything before the first `OnDestroy`.
    Visit(Include::Inactive, [](Object& object) { object._isBeingDestroyed = true; });
    RefreshActivity();
    for (const Ref<Component>& component : GetAllInChildren<Component>(Include::Inactive)) {
        if (component) component->Retire();
    }
    // Lifetimes end after the last `OnDestroy`, so those callbacks can still follow references
    // within the branch.
    Visit(Include::Inactive, [](Object& object) {
        for (const auto& component : object._components) component->EndLifetime();
        object.EndLifetime();
    });
    // A root has no parent and stays with whoever owns it.
    if (_parent) Immortal<Graveyard>().destroyed.push_back(Release());
}

void Object::DestroyDoomed() {
    auto& doomed = Immortal<Graveyard>().doomed;
    // An `OnDestroy` may doom more objects, which the next round takes. If a parent and its child
    // are both queued and the parent goes first, the child's reference tests false and is skipped.
    while (!doomed.empty()) {
        for (const Ref<Object>& object : std::exchange(doomed, {})) {
            if (object) object->DestroyNow();
        }
    }
}

void Object::FreeDestroyed() {
    // The list is swapped out before its entries are freed, so a destructor that adds to the
    // graveyard meets a fresh one.
    std::exchange(Immortal<Graveyard>().destroyed, {});
}

}  // namespace engine
