#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"

namespace engine {
class Button;
class Camera;
class Tween;
}  // namespace engine

class ActorData;
class PlayableCharacter;

// Not called by the game; kept on purpose.
/// A carousel of the characters' bodies. The one in view is the player, and a random other one the rival.
/// What is unlocked here lasts for the visit only.
class CharacterSelector final : public engine::Singleton<CharacterSelector> {
public:
    /// The seconds that one slide takes.
    float switchLerpTime = 1;
    std::vector<std::shared_ptr<PlayableCharacter>> playableCharacters;

    static void Describe(engine::Type<CharacterSelector>& type);

    const std::shared_ptr<ActorData>& currentActor() const { return _actorInstances.at(_currentIndex); }

    void SelectPreviousCharacter() { Slide(-1, *_rightLocation); }
    void SelectNextCharacter() { Slide(1, *_leftLocation); }
    /// Buys the character in view, unless it is unlocked or another is being bought.
    engine::Task<> PurchaseCaracter();
    bool CanPurchase() const;

private:
    void OnEnable() override;
    void OnStart() override;

    void Spawn(const PlayableCharacter& character, engine::Vec3 position) const;
    void OnActorLoaded(const std::shared_ptr<ActorData>& actor);

    void Slide(int step, const engine::Object& exit);
    engine::Tween Move(engine::Object& body, const engine::Object& location);
    engine::Quat FacingCamera(engine::Vec3 position) const;

    bool HasActorAt(int index) const;
    /// Null when there is nobody else.
    std::shared_ptr<PlayableCharacter> RandomRival() const;
    void UpdateArrows() const;
    void UpdatePanel() const;

    int _purchasePrice = 100;
    engine::Ref<engine::Object> _viewLocation;
    engine::Ref<engine::Object> _leftLocation;
    engine::Ref<engine::Object> _rightLocation;
    engine::Ref<engine::Button> _leftArrow;
    engine::Ref<engine::Button> _rightArrow;
    engine::Ref<engine::Button> _purchaseButton;
    engine::Ref<engine::Button> _playButton;
    engine::Ref<engine::Button> _collectionButton;
    engine::Ref<engine::Object> _lockCharacter;

    engine::Ref<engine::Camera> _camera;
    /// In the order of `playableCharacters`.
    std::vector<std::shared_ptr<ActorData>> _actorInstances;
    int _currentIndex = 0;
    bool _isLerping = false;
    bool _isPurchasing = false;
};
