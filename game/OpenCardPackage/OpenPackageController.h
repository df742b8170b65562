#pragma once

#include "engine/base/Names.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Animator;
}

namespace _Project::Screens::OpenCardPackage {

/// The root of the pack's animation: it starts the opening after a wait, and reports its end.
class OpenPackageController final : public engine::Behaviour {
public:
    engine::Event<> OnOpenAnimationFinished;

    static void Describe(engine::Type<OpenPackageController>& type);

    void Open();
    void OnOpenFinished() { OnOpenAnimationFinished.Raise(); }

private:
    static constexpr std::int32_t _openTrigger = engine::HashName("Open");

    void OnStart() override { CallAfter("Open", _timeToOpen); }

    /// In seconds of game time.
    float _timeToOpen = 1;
    engine::Ref<engine::Animator> _packageAnimator;
};

}  // namespace _Project::Screens::OpenCardPackage
