#pragma once

#include <functional>

#include "engine/base/Event.h"

namespace Kestrin {

/// A method bound to its object, written `{this, &Self::Method}`. Two are equal when both halves are.
template <class... Args>
class SignalHandler {
public:
    template <engine::IsTracked Owner, class Method>
    SignalHandler(Owner* owner, Method method)
        : addTo([=](engine::Event<Args...>& event) { event.Add(owner, method); }),
          removeFrom([=](engine::Event<Args...>& event) { event.Remove(owner, method); }) {}

    const std::function<void(engine::Event<Args...>&)> addTo;
    const std::function<void(engine::Event<Args...>&)> removeFrom;
};

template <class... Args>
class ISignal {
public:
    virtual ~ISignal() = default;

    /// Drops every handler.
    virtual void Empty() = 0;
    virtual void Invoke(Args... args) = 0;
    virtual void Register(const SignalHandler<Args...>& e) = 0;
    /// Removes the last entry equal to `e`.
    virtual void Unregister(const SignalHandler<Args...>& e) = 0;
};

/// Handlers that are called in the order they were registered, as the list stood when the invocation began.
template <class... Args>
class Signal final : public ISignal<Args...> {
public:
    engine::Event<Args...> Action;

    void Empty() override { Action.RemoveAll(); }
    void Invoke(Args... args) override { Action.Raise(args...); }
    void Register(const SignalHandler<Args...>& e) override { e.addTo(Action); }
    void Unregister(const SignalHandler<Args...>& e) override { e.removeFrom(Action); }
};

}  // namespace Kestrin
