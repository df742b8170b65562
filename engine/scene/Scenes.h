#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Object.h"

namespace engine {

enum class LoadMode {
    Single,    ///< in place of every loaded scene
    Additive,  ///< on top of them
};

/// A scene on its way in. It is built at the start of one frame and activated at the start of a later one.
struct SceneLoad {
    static constexpr float kBuilt = 0.9f;

    /// The gate: while it is shut, a built scene waits at `kBuilt`.
    bool allowActivation = true;
    float progress = 0;
    /// Also after a failure, which is logged, leaves the loaded scenes as they are and sets `error`.
    bool isDone = false;
    std::exception_ptr error;
};

/// The loaded scenes. The scene "Menu" is the asset "scenes/Menu".
class Scenes {
public:
    /// Raised with the scene's name after its components are created and enabled, before they start.
    static inline Event<std::string> Loaded;

    /// Loads at once. Throws `DataError` for a broken scene, and then changes nothing.
    static void Load(std::string_view name, LoadMode mode = LoadMode::Single);
    static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
    /// Unloads the scene of that name at the start of the next frame, if it is loaded then.
    static void UnloadAsync(std::string_view name);
    /// Builds the scene and throws it away without creating any component. Throws what `Load` would.
    static void Check(std::string_view name);

    /// The name of the scene at the bottom, which receives new objects.
    static std::string ActiveName();
    static bool IsLoaded(std::string_view name);
    /// True from `LoadAsync` until that load is done.
    static bool IsLoading();
    static int Count();

    /// The top objects of every loaded scene in load order, then those kept across loads. Hidden ones are left out.
    static std::vector<Object*> TopObjects();
    static void Visit(Include include, const std::function<void(Object&)>& visit);
    /// The first object with the path's first name from which the rest of the path leads somewhere.
    static Object* Find(std::string_view path, Include include = Include::Active);

    template <class T>
    static std::vector<Ref<T>> FindAll(Include include = Include::Active) {
        std::vector<Ref<T>> found;
        Visit(include, [&](Object& object) { object.CollectComponents(found); });
        return found;
    }
    /// Null when there is none.
    template <class T>
    static T* FindFirst(Include include = Include::Active) {
        const auto all = FindAll<T>(include);
        return all.empty() ? nullptr : all.front().Get();
    }

private:
    friend class FrameLoop;
    friend class Object;
    friend class ObjectBuilder;

    static Object& ActiveRoot();
    static Object& KeptRoot();
    static void Activate(std::string name, std::unique_ptr<Object> root, LoadMode mode);
    static void Unload(std::size_t index);
    static void AdvanceLoads();
    /// Carries out the frame's destruction and frees what was destroyed.
    static void CollectGarbage();
    static void DestroyEverything();
};

}  // namespace engine
