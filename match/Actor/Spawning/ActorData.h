#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/LayerMask.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine

/// A performer's body that stands in a scene.
class ActorData {
public:
    engine::Ref<engine::Object> Instance;
    /// Empty when the body's root has none.
    engine::Ref<engine::Animator> Animator;
    std::string Name;
    bool IsPlayerActor = false;
    bool IsRivalActor = false;
    engine::LayerMask Layer;
    std::string RootBone;
    /// Only the character carousel uses it.
    bool Unlocked = false;
};
