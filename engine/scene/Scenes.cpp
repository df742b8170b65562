/*
 * Keeps the loaded scenes and decides when they come, go and are freed. All state sits in one
 * `Stage`. `Load` builds and activates at once, while the async calls only queue requests that
 * `AdvanceLoads` carries out, unloads before loads. Unloading destroys a scene's objects but parks
 * its root until `CollectGarbage`, so that memory still pointed at is not freed too early.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/tasks/RunningRoutine.h"

namespace engine {
namespace {

struct Scene {
    std::string name;
    std::unique_ptr<Object> root;
};

// `scene.root` is null until the scene is built, which is how `AdvanceLoads` tells the two steps
// apart. `status` is shared with the caller of `LoadAsync`.
struct PendingLoad {
    Scene scene;
    LoadMode mode;
    std::shared_ptr<SceneLoad> status;
};

struct Stage {
    std::vector<Scene> scenes;
    std::unique_ptr<Object> kept;
    std::vector<PendingLoad> loads;
    std::vector<std::string> unloads;
    // Roots of scenes that are gone, kept until `CollectGarbage` frees them.
    std::vector<std::unique_ptr<Object>> unloaded;
};

Stage& TheStage() {
    return Immortal<Stage>();
}

// Answers the number of scenes when none has the name, so check with `IsLoaded` before using it as
// an index. Of two scenes with one name, the earlier is meant.
std::size_t IndexOf(std::string_view name) {
    const auto& scenes = TheStage().scenes;
    const auto found = std::find_if(scenes.begin(), scenes.end(), [name](const Scene& s) { return s.name == name; });
    return static_cast<std::size_t>(found - scenes.begin());
}

}  // namespace

void Scenes::Load(std::string_view name, LoadMode mode) {
    // The build is complete before `Activate` starts, so a broken file throws while the loaded
    // scenes are still untouched.
    Activate(std::string(name), ObjectBuilder::BuildScene(name), mode);
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name, LoadMode mode) {
    auto status = std::make_shared<SceneLoad>();
    TheStage().loads.push_back({{std::string(name), nullptr}, mode, status});
    return status;
}

void Scenes::UnloadAsync(std::string_view name) {
    TheStage().unloads.emplace_back(name);
}

void Scenes::Check(std::string_view name) {
    ObjectBuilder::BuildScene(name);
}

void Scenes::Activate(std::string name, std::unique_ptr<Object> root, LoadMode mode) {
    auto& scenes = TheStage().scenes;
    if (mode == LoadMode::Single) {
        while (!scenes.empty()) Unload(scenes.size() - 1);
        // The pictures that only the scenes that went showed are given back. The rest are read again as they are drawn.
        Sprite::TrimTextures(0);
        Sprite::StartAtlasOver();
    }
    Object& added = *root;
    // Listed before it is activated, so code that runs on activation already finds the scene.
    // `name` is copied because the event below still needs it.
    scenes.push_back({name, std::move(root)});
    added.SetActive(true);
    Log::Guard([&] { Loaded.Raise(name); });
}

// The scene stays listed while it goes, so an object that its callbacks make goes with it.
void Scenes::Unload(std::size_t index) {
    Stage& stage = TheStage();
    stage.scenes[index].root->DestroyNow();
    // Reached by index again, not through a reference kept from before `DestroyNow`: a scene that
    // a callback adds may move the list's entries.
    stage.unloaded.push_back(std::move(stage.scenes[index].root));
    stage.scenes.erase(stage.scenes.begin() + static_cast<std::ptrdiff_t>(index));
}

void Scenes::AdvanceLoads() {
    Stage& stage = TheStage();
    // The queue is emptied before the loop, so a request made by a callback waits for the next
    // call and doesn't disturb this one. A name no longer loaded is passed over.
    for (const std::string& name : std::exchange(stage.unloads, {})) {
        if (IsLoaded(name)) Unload(IndexOf(name));
    }
    // Each call takes a load one step at most. The first builds it and sets 0.9; a later one
    // activates it and sets 1. With the gate shut neither branch runs, and the load is queued
    // again below.
    for (PendingLoad& load : std::exchange(stage.loads, {})) {
        SceneLoad& status = *load.status;
        try {
            if (!load.scene.root) {
                load.scene.root = ObjectBuilder::BuildScene(load.scene.name);
                status.progress = SceneLoad::kBuilt;
            } else if (status.allowActivation) {
                Activate(load.scene.name, std::move(load.scene.root), load.mode);
                status.progress = 1;
                status.isDone = true;
            }
        } catch (...) {
            // A failure ends this load only; the loop goes on to the others.
            status.error = std::current_exception();
            status.isDone = true;
            Log::Exception(status.error);
        }
        if (!status.isDone) stage.loads.push_back(std::move(load));
    }
}

void Scenes::CollectGarbage() {
    Object::DestroyDoomed();
    // The locals of a stopped routine may still point at its owner.
    RunningRoutine::Sweep();
    Object::FreeDestroyed();
    // Comes after the sweep for the same reason as above.
    TheStage().unloaded.clear();
}

void Scenes::DestroyEverything() {
    Stage& stage = TheStage();
    // Dropped first, so that no waiting scene is activated later.
    stage.loads.clear();
    while (!stage.scenes.empty()) Unload(stage.scenes.size() - 1);
    for (Object* kept : KeptRoot().Children()) kept->DestroyNow();
    CollectGarbage();
}

Object& Scenes::ActiveRoot() {
    auto& scenes = TheStage().scenes;
    // With no scene loaded, one with an empty name is made to receive new objects. It counts as
    // loaded, and a `Single` load removes it like any other.
    if (scenes.empty()) scenes.emplace_back(Scene{"", Object::MakeRoot()}).root->SetActive(true);
    return *scenes.front().root;
}

Object& Scenes::KeptRoot() {
    auto& kept = TheStage().kept;
    if (!kept) {
        kept = Object::MakeRoot();
        kept->SetActive(true);
    }
    return *kept;
}

// Also empty for the nameless scene that `ActiveRoot` makes.
std::string Scenes::ActiveName() {
    return TheStage().scenes.empty() ? "" : TheStage().scenes.front().name;
}

bool Scenes::IsLoaded(std::string_view name) {
    return IndexOf(name) < TheStage().scenes.size();
}

bool Scenes::IsLoading() {
    return !TheStage().loads.empty();
}

int Scenes::Count() {
    return static_cast<int>(TheStage().scenes.size());
}

std::vector<Object*> Scenes::TopObjects() {
    std::vector<Object*> objects;
    const auto addChildren = [&](const Object& root) {
        for (const auto& child : root._children) {
            if (!child->hidden) objects.push_back(child.get());
        }
    };
    for (const Scene& scene : TheStage().scenes) addChildren(*scene.root);
    addChildren(KeptRoot());
    return objects;
}

void Scenes::Visit(Include include, const std::function<void(Object&)>& visit) {
    // `TopObjects` answers a list of its own, so `visit` may add top objects without upsetting the
    // loop.
    for (Object* object : TopObjects()) {
        if (object->IsActiveInHierarchy() || include == Include::Inactive) object->Visit(include, visit);
    }
}

// For "Menu/Panel", each visited object named "Menu", at whatever depth, is asked for "Panel". One
// that lacks it leaves `found` null, and the search goes on to the next.
Object* Scenes::Find(std::string_view path, Include include) {
    const std::size_t slash = path.find('/');
    const std::string_view rest = slash == std::string_view::npos ? "." : path.substr(slash + 1);
    Object* found = nullptr;
    Visit(include, [&](Object& object) {
        if (!found && object.Name() == path.substr(0, slash)) found = object.Find(rest);
    });
    return found;
}

}  // namespace engine
