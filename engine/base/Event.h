#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/HandlerList.h"

namespace engine {

/// A list of handlers, called in the order they were added. A raise runs over the list as it was when the raise began,
/// skips handlers whose owner has been destroyed, and ends at a handler that throws. Main thread only.
///
/// A handler is a method or a lambda together with its owner, or a plain function. It takes the event's arguments or
/// none.
template <class... Args>
class Event {
public:
    constexpr Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    template <IsTracked Owner, class Handler>
    void Add(Owner* owner, Handler handler) {
        List().Add(MakeEntry(owner, std::move(handler)));
    }
    template <class Result, class... Params>
    void Add(Result (*function)(Params...)) {
        List().Add({HandlerList::Key::Of(nullptr, function), {}, Adapt(function)});
    }

    /// Removes the last equal handler, if there is one.
    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(const Tracked* owner, Method method) {
        List().RemoveLast(HandlerList::Key::Of(owner, method));
    }
    template <class Result, class... Params>
    void Remove(Result (*function)(Params...)) {
        List().RemoveLast(HandlerList::Key::Of(nullptr, function));
    }
    void RemoveAllOf(const Tracked* owner) { List().RemoveOwnedBy(owner); }
    /// Removes the handlers added in code. Those wired in scene data stay.
    void RemoveAll() { List().RemoveAll(false); }

    void Raise(Args... args) const {
        if (!_list) return;
        const auto entries = _list->Snapshot();
        for (const HandlerList::Entry& entry : *entries) {
            if (!entry.lifetime.IsOver()) (*static_cast<const Callable*>(entry.callable.get()))(args...);
        }
    }

    int HandlerCount() const { return _list ? _list->Count() : 0; }

private:
    friend class Subscriptions;
    template <class>
    friend struct Codec;
    using Callable = std::function<void(const Args&...)>;

    template <class Handler, class... Bound>
    static std::shared_ptr<const void> Adapt(Handler handler, Bound... bound) {
        return std::make_shared<Callable>([handler, bound...]([[maybe_unused]] const Args&... args) mutable {
            if constexpr (std::is_invocable_v<Handler&, Bound..., const Args&...>) {
                std::invoke(handler, bound..., args...);
            } else {
                std::invoke(handler, bound...);
            }
        });
    }

    template <class Owner, class Handler>
    static HandlerList::Entry MakeEntry(Owner* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            return {HandlerList::Key::Of(owner, handler), owner->GetLifetime(), Adapt(handler, owner)};
        } else {
            return {{owner}, owner->GetLifetime(), Adapt(std::move(handler))};
        }
    }

    HandlerList& List() {
        if (!_list) _list = std::make_shared<HandlerList>();
        return *_list;
    }

    std::shared_ptr<HandlerList> _list;
};

/// Handlers that are removed together, also from events that may be gone by then.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Clear(); }

    template <class... Args, IsTracked Owner, class Handler>
    void Add(Event<Args...>& event, Owner* owner, Handler handler) {
        HandlerList::Entry entry = event.MakeEntry(owner, std::move(handler));
        const HandlerList::Key key = entry.key;
        const std::uint64_t id = event.List().Add(std::move(entry));
        _added.push_back({event._list, id, key});
    }

    /// Removes one attachment of each handler that is still attached: the last, as `Event::Remove` would. A handler
    /// added twice stays attached once.
    void RemoveOneOfEach() {
        std::vector<std::pair<const HandlerList*, HandlerList::Key>> done;
        for (const Added& added : _added) {
            const auto alive = added.list.lock();
            const std::pair<const HandlerList*, HandlerList::Key> handler{alive.get(), added.key};
            if (!alive || std::ranges::find(done, handler) != done.end()) continue;
            done.push_back(handler);
            alive->RemoveLast(added.key);
        }
        std::erase_if(_added, [](const Added& added) {
            const auto alive = added.list.lock();
            return !alive || !alive->Holds(added.id);
        });
    }

    void Clear() {
        for (const Added& added : std::exchange(_added, {})) {
            if (const auto alive = added.list.lock()) alive->RemoveById(added.id);
        }
    }

private:
    struct Added {
        std::weak_ptr<HandlerList> list;
        std::uint64_t id;
        HandlerList::Key key;
    };

    std::vector<Added> _added;
};

}  // namespace engine
