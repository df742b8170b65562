#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace engine {

/// Tells whether something has been destroyed, without touching it. A default lifetime never ends.
class Lifetime {
public:
    bool IsOver() const { return _over && _over->load(std::memory_order_acquire); }

private:
    friend class Tracked;
    std::shared_ptr<std::atomic<bool>> _over;
};

/// Something whose destruction references, handlers, routines, tasks and tweens notice.
class Tracked {
public:
    Tracked() { _lifetime._over = std::make_shared<std::atomic<bool>>(false); }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { EndLifetime(); }

    const Lifetime& GetLifetime() const { return _lifetime; }
    bool IsDestroyed() const { return _lifetime.IsOver(); }

protected:
    void EndLifetime() { _lifetime._over->store(true, std::memory_order_release); }

private:
    Lifetime _lifetime;
};

template <class T>
concept IsTracked = std::is_convertible_v<T*, const Tracked*>;

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A reference that owns nothing. It tests false once its target is destroyed, and following an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _lifetime(target ? target->GetLifetime() : Lifetime()) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return _lifetime.IsOver() ? nullptr : _target; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) ThrowEmptyRef(typeid(T*));
        return *target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    Lifetime _lifetime;
};

}  // namespace engine
