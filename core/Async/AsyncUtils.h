#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"

/// Lets routines, which the frame loop steps, wait for tasks.
class AsyncUtils {
public:
    /// A routine with a result: `co_await` its `coroutine`, then read `result()`.
    template <class T>
    class DataCoroutine {
    public:
        /// Asked once a frame until it answers a value or throws.
        using Target = std::function<std::optional<T>()>;

        engine::RoutineHandle coroutine;

        DataCoroutine(engine::Behaviour& owner, Target target) {
            coroutine = owner.Run(Drive(std::move(target), _result));
        }

        /// True from the frame after the value was seen. Never, when the target threw.
        bool finished() const { return _result->has_value(); }

        const T& result() const {
            if (!finished()) ThrowUnfinished(typeid(T));
            return **_result;
        }

    private:
        static engine::Routine Drive(Target target, std::shared_ptr<std::optional<T>> result) {
            std::optional<T> value;
            while (!value) {
                value = target();
                co_await engine::NextFrame();
            }
            *result = std::move(value);
        }

        std::shared_ptr<std::optional<T>> _result = std::make_shared<std::optional<T>>();
    };

    /// Polls the task on `owner`, starting now. A fault is logged, and the routine then ends unfinished.
    template <class T>
    static DataCoroutine<T> ToDataCoroutine(engine::Task<T> t, engine::Behaviour& owner) {
        return {owner, [t] { return t.IsCompleted() ? std::optional<T>(t.Result()) : std::nullopt; }};
    }

    /// Lasts until the task has completed, and throws its fault.
    template <class T>
    // Not called by the game; kept on purpose.
    static engine::Routine ToCoroutine(engine::Task<T> t) {
        while (!t.IsCompleted()) co_await engine::NextFrame();
        t.Result();
    }

    /// Calls `callback` with the task on the thread that completes it. The answer carries the callback's outcome.
    template <class T, class Callback, class U = std::invoke_result_t<Callback, engine::Task<T>>>
    // Not called by the game; kept on purpose.
    static engine::Task<U> OnFinish(const engine::Task<T>& t, Callback callback) {
        const engine::CompletionSource<U> source;
        t.WhenCompleted([source, callback](const engine::Task<T>& completed) mutable {
            try {
                if constexpr (std::is_void_v<U>) {
                    callback(completed);
                    source.SetResult();
                } else {
                    source.SetResult(callback(completed));
                }
            } catch (...) {
                source.SetError(std::current_exception());
            }
        });
        return source.GetTask();
    }

private:
    [[noreturn]] static void ThrowUnfinished(const std::type_info& type);
};
