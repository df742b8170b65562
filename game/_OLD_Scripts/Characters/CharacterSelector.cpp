/*
 * Runs a carousel of character bodies, in which the index of the body in view also decides the
 * player character. OnStart requests one actor for each entry of playableCharacters, and
 * OnActorLoaded collects those that the LoadActor event announces. The arrows call Slide, which
 * animates two bodies at once, moves _currentIndex and sets the global player and rival. That
 * index is used on both playableCharacters and _actorInstances, so the two must keep the same
 * order. A purchase is recorded in the Unlocked flag of the loaded actor, not in the character
 * asset.
 */
#include "game/_OLD_Scripts/Characters/CharacterSelector.h"

#include "core/Currency/Currency.h"
#include "core/Events/GameEvents.h"
#include "core/Utils/Utils.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/Button.h"
#include "engine/world/camera/Camera.h"
#include "match/Actor/Spawning/ActorController.h"
#include "match/Actor/Spawning/ActorData.h"
#include "match/Characters/GlobalSelection.h"
#include "match/Characters/PlayableCharacter.h"

using engine::Object;
using engine::Tween;
using engine::Vec3;

void CharacterSelector::Describe(engine::Type<CharacterSelector>& type) {
    type.Field("switchLerpTime", &CharacterSelector::switchLerpTime).Min(0);
    type.Field("_purchasePrice", &CharacterSelector::_purchasePrice).Min(0);
    type.Field("playableCharacters", &CharacterSelector::playableCharacters);
    type.Field("_viewLocation", &CharacterSelector::_viewLocation).Required();
    type.Field("_leftLocation", &CharacterSelector::_leftLocation).Required();
    type.Field("_rightLocation", &CharacterSelector::_rightLocation).Required();
    type.Field("_leftArrow", &CharacterSelector::_leftArrow).Required();
    type.Field("_rightArrow", &CharacterSelector::_rightArrow).Required();
    type.Field("_purchaseButton", &CharacterSelector::_purchaseButton).Required();
    type.Field("_playButton", &CharacterSelector::_playButton).Required();
    type.Field("_collectionButton", &CharacterSelector::_collectionButton).Required();
    type.Field("_lockCharacter", &CharacterSelector::_lockCharacter).Required();
}

void CharacterSelector::OnEnable() {
    // This must be in place before OnStart spawns the actors, or they would not reach
    // _actorInstances.
    Listen(GameEvents::LoadActor, &CharacterSelector::OnActorLoaded);
    Listen(_leftArrow->onClick, &CharacterSelector::SelectPreviousCharacter);
    Listen(_rightArrow->onClick, &CharacterSelector::SelectNextCharacter);
    if (CanPurchase()) Listen(_purchaseButton->onClick, &CharacterSelector::PurchaseCaracter);
}

void CharacterSelector::OnStart() {
    // Needed before the loop, since Spawn turns each body towards this camera.
    _camera = engine::Camera::Main();
    _actorInstances.clear();
    for (const auto& character : playableCharacters) {
        // The empty list marks the first character, so each actor has to reach OnActorLoaded
        // before the next one is spawned for the others to start on the right.
        Spawn(*character, (_actorInstances.empty() ? _viewLocation : _rightLocation)->WorldPosition());
    }
    GlobalSelection::SetPlayerCharacter(playableCharacters.empty() ? nullptr : playableCharacters.front());
    GlobalSelection::SetRivalCharacter(RandomRival());
    UpdatePanel();
    UpdateArrows();
}

void CharacterSelector::Spawn(const PlayableCharacter& character, Vec3 position) const {
    const auto actor = std::make_shared<ActorData>();
    actor->Name = character.actorPrefab->Name();
    actor->Layer = engine::LayerMask::Parse("Default");
    actor->RootBone = character.actorRootBone;
    actor->Unlocked = character.unlockedByDefault;
    ActorController::CreateActor(actor->Name, character.actorPrefab, actor, nullptr, position, FacingCamera(position));
}

void CharacterSelector::OnActorLoaded(const std::shared_ptr<ActorData>& actor) {
    _actorInstances.push_back(actor);
    // The first body stays visible, and the others wait inactive until Slide brings them in.
    if (_actorInstances.size() > 1) actor->Instance->SetActive(false);
}

// Bodies before the current index rest on the left and those after it on the right, so each one
// enters from the side where it waits. From index 0, a step of 1 sends body 0 left and brings body
// 1 in from the right; a step of -1 then sends body 1 right and brings body 0 back from the left.
// A press during a slide or past either end is dropped.
void CharacterSelector::Slide(int step, const Object& exit) {
    if (_isLerping || !HasActorAt(_currentIndex + step)) return;

    // Taken before the index moves, because currentActor() follows _currentIndex.
    Object& leaving = *currentActor()->Instance;
    Move(leaving, exit).OnComplete(this, [&leaving] { leaving.SetActive(false); });

    _currentIndex += step;
    Object& entering = *currentActor()->Instance;
    entering.SetActive(true);
    _isLerping = true;
    Move(entering, *_viewLocation).OnComplete(this, [this, &entering] {
        entering.SetWorldRotation(FacingCamera(entering.WorldPosition()));
        _isLerping = false;
    });

    UpdateArrows();
    GlobalSelection::SetPlayerCharacter(playableCharacters.at(_currentIndex));
    // The old rival is cleared first so that it does not remain when RandomRival answers null. The
    // draw comes after the index has moved, so it leaves out the new player character.
    GlobalSelection::SetRivalCharacter(nullptr);
    if (const auto rival = RandomRival()) GlobalSelection::SetRivalCharacter(rival);
    UpdatePanel();
}

// The direction to the camera changes along the way, so the rotation is worked out again on each
// update of the tween.
Tween CharacterSelector::Move(Object& body, const Object& location) {
    return Tween::MoveWorld(body, location.WorldPosition(), switchLerpTime)
        .SetEase(engine::Ease::OutQuad)
        .OnUpdate(this, [this, &body] { body.SetWorldRotation(FacingCamera(body.WorldPosition())); });
}

engine::Quat CharacterSelector::FacingCamera(Vec3 position) const {
    const Vec3 toCamera = _camera->Owner().WorldPosition() - position;
    // Dropping the height keeps the body upright. With the camera at (0, 3, -10) and the body at
    // (2, 0, 0), the difference (-2, 3, -10) becomes (-2, 0, -10).
    return engine::LookRotation({toCamera.x, 0, toCamera.z});
}

bool CharacterSelector::HasActorAt(int index) const {
    // Counts the loaded actors rather than playableCharacters, so the arrows lead just to bodies
    // that exist.
    return index >= 0 && index < std::ssize(_actorInstances);
}

std::shared_ptr<PlayableCharacter> CharacterSelector::RandomRival() const {
    return playableCharacters.size() > 1 ? Utils::RandomElementExcept(playableCharacters, _currentIndex) : nullptr;
}

void CharacterSelector::UpdateArrows() const {
    _leftArrow->interactable = HasActorAt(_currentIndex - 1);
    _rightArrow->interactable = HasActorAt(_currentIndex + 1);
}

void CharacterSelector::UpdatePanel() const {
    // Without a loaded actor, currentActor() would throw.
    if (!HasActorAt(_currentIndex)) return;
    const bool isUnlocked = currentActor()->Unlocked;
    _lockCharacter->SetActive(!isUnlocked);
    _purchaseButton->Owner().SetActive(!isUnlocked);
    _playButton->interactable = isUnlocked;
    _collectionButton->interactable = isUnlocked;
    if (!isUnlocked) _purchaseButton->interactable = CanPurchase();
}

bool CharacterSelector::CanPurchase() const {
    return Currency::HasEnoughCurrency(CurrencyType::SC, _purchasePrice);
}

engine::Task<> CharacterSelector::PurchaseCaracter() {
    // The carousel may have moved on by the time the wallet answers.
    const std::shared_ptr<ActorData> bought = currentActor();
    // A second press while the wallet is still answering would otherwise charge the price again.
    if (_isPurchasing || bought->Unlocked) co_return;

    _isPurchasing = true;
    try {
        // The wallet's answer becomes the lock state, so a refusal leaves the character locked.
        bought->Unlocked = co_await Currency::SubtractCurrency(CurrencyType::SC, _purchasePrice);
    } catch (...) {
        // Catching here lets the flag below be reset after a failure too; otherwise no further
        // purchase could start.
        engine::Log::Exception(std::current_exception());
    }
    _isPurchasing = false;
    // Redraws for the character now in view, which may differ from the one bought.
    UpdatePanel();
}
