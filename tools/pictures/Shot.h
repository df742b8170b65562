#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/Asset.h"

namespace engine {
class AnimationClip;
class Sprite;
class Template;
}  // namespace engine

/// One picture to bake: a body in a pose, seen from somewhere, over a backdrop. docs/world.md explains the fields.
struct Shot {
    static void Describe(engine::Type<Shot>& type);

    std::string sprite;
    engine::Vec2 size{400, 440};
    std::shared_ptr<engine::Sprite> backdrop;
    bool roundBottom = false;

    std::shared_ptr<engine::Template> body;
    std::shared_ptr<engine::AnimationClip> clip;
    float time = 0;
    std::vector<std::string> show;
    std::vector<std::string> hide;
    bool particles = false;

    float turn = 0;
    float tilt = 5;
    float roll = 0;
    float distance = 4.5f;
    engine::Vec3 aim{0, 0.9f, 0};
    float span = 0;
    engine::Vec4 margin{28, 30, 28, 36};
};

class ShotList final : public engine::Asset {
public:
    static void Describe(engine::Type<ShotList>& type);

    std::vector<Shot> shots;
};
