#pragma once

namespace engine {

/// The one `T` of the process. It is never destroyed, so static destructors and late threads can still reach it.
template <class T>
T& Immortal() {
    static T* const instance = new T();
    return *instance;
}

}  // namespace engine
