/*
 * Runs the shared overlay of the tutorial: an input blocker, a background, markers that point at
 * cards or places, and canvases raised above the background. Steps call in to show these and later
 * to clear them. Whatever is added or changed is recorded, markers by step and highlights in lists
 * common to all steps, so that the clearing methods can put the scene back. OnEnable has to run
 * before any highlight, because it reads the background's sorting order on which the raising is
 * based.
 */
#include "game/_OLD_Scripts/Tutorial/TutorialManager.h"

#include <algorithm>

#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/drawing/Image.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "match/Cards/CardKind.h"
#include "match/UI/Hand/CardPlayerHand.h"
#include "match/UI/Hand/PlayerHandController.h"
#include "match/UI/Turns/UIEndTurnButton.h"

using engine::Canvas;
using engine::Object;
using engine::Ref;

namespace {

/// From a hand card's pivot up to its marker, in screen units.
constexpr float kCardMarkerRise = 158.1432f;

template <class T>
void DestroyComponents(std::vector<Ref<T>>& components) {
    // The member list is emptied before the first component is destroyed, so code that runs during
    // the destruction finds nothing left to clear. Components that went away with their object are
    // skipped.
    for (const Ref<T>& component : std::exchange(components, {})) {
        if (component) component->DestroyComponentNow();
    }
}

}  // namespace

void TutorialManager::Describe(engine::Type<TutorialManager>& type) {
    type.Field("_canvas", &TutorialManager::_canvas).Required();
    type.Field("_background", &TutorialManager::_background).Required();
    type.Field("_inputBlocker", &TutorialManager::_inputBlocker).Required();
    type.Field("_endTurnUI", &TutorialManager::_endTurnUI);
    type.Field("_clickCTAPrefab", &TutorialManager::_clickCTAPrefab).Required();
    type.Field("_dragCTAPrefab", &TutorialManager::_dragCTAPrefab).Required();
    type.Field("controlTurnTimer", &TutorialManager::controlTurnTimer);
    type.Field("tutorialSteps", &TutorialManager::tutorialSteps);
    type.Field("turnRestrictions", &TutorialManager::turnRestrictions);
}

void TutorialManager::OnEnable() {
    Listen(_inputBlocker->onClick, &TutorialManager::OnTutorialClick);
    Listen(GameEvents::ZoomPanelOpen, &TutorialManager::OnZoomOpen);
    Listen(GameEvents::ZoomPanelClose, &TutorialManager::OnZoomClose);
    Listen(GameEvents::CardPlacement, &TutorialManager::OnCardPlacement);
    backgroundOrder = _canvas->sortingOrder;
    _stepCTAs.clear();
}

void TutorialManager::OnStart() {
    GameEvents::GameStartRequest.Raise();
}

Object* TutorialManager::FindInHand(const CardPtr& kind) {
    if (!PlayerHandController::HasInstance()) return nullptr;
    for (const auto& view : PlayerHandController::Instance->GetHandCards()) {
        if (IsSameKind(view->Scriptable(), kind)) return &view->Owner();
    }
    return nullptr;
}

void TutorialManager::SetInputBlocker(bool enabled) {
    _inputBlocker->Owner().SetActive(enabled);
}

void TutorialManager::OnZoomOpen(const CardPtr& /*card*/) {
    _preventBackground = true;
    // The background's state is remembered so that closing the zoom brings it back only if it was
    // showing before.
    _previousBackground = _background->Owner().IsActive();
    _background->Owner().SetActive(false);
}

void TutorialManager::OnZoomClose(const CardPtr& /*card*/) {
    _preventBackground = false;
    if (_previousBackground) _background->Owner().SetActive(true);
}

void TutorialManager::HighlightObjects(const std::vector<Ref<Object>>& objects) {
    for (const Ref<Object>& object : objects) {
        if (object) Highlight(*object);
    }
}

void TutorialManager::Highlight(Object& object) {
    Canvas* own = object.Get<Canvas>();
    // An object that is listed twice, or that lies under one already highlighted, must not be
    // raised a second time.
    if (own && IsLifted(*own)) return;
    if (!own) {
        // An object without a canvas cannot be sorted on its own, so it gets one, with a raycaster
        // to keep it clickable. ClearHighlights removes both.
        own = &object.Add<Canvas>();
        own->sortingOrder += backgroundOrder + 1;
        _addedCanvases.emplace_back(own);
        _addedRaycasters.emplace_back(object.Add<engine::GraphicRaycaster>());
    }
    // Nested canvases are raised by the same amount, which keeps their order among themselves.
    // With a background order of 10, canvases at 0 and 2 go to 11 and 13. Inactive ones are
    // included in case they are shown during the highlight.
    for (const Ref<Canvas>& canvas : object.GetAllInChildren<Canvas>(engine::Include::Inactive)) {
        if (IsLifted(*canvas)) continue;
        canvas->sortingOrder += backgroundOrder + 1;
        _modifiedCanvases.push_back({canvas, canvas->overrideSorting});
    }
    // This comes after the loop, so that the value recorded there for ClearHighlights is the one
    // from before the highlight.
    own->overrideSorting = true;
}

bool TutorialManager::IsLifted(const Canvas& canvas) const {
    const auto isThis = [&](const Ref<Canvas>& lifted) { return lifted == &canvas; };
    return std::ranges::any_of(_addedCanvases, isThis) ||
           std::ranges::any_of(_modifiedCanvases, isThis, &ModifiedCanvas::canvas);
}

void TutorialManager::ClearHighlights() {
    DestroyComponents(_addedRaycasters);
    DestroyComponents(_addedCanvases);
    // Subtracts what Highlight added, so backgroundOrder must not change in between: a canvas
    // raised from 2 to 13 returns to 2 only if the order is still 10.
    for (const auto& [canvas, hadOwnSorting] : std::exchange(_modifiedCanvases, {})) {
        if (!canvas) continue;
        canvas->sortingOrder -= backgroundOrder + 1;
        canvas->overrideSorting = hadOwnSorting;
    }
}

void TutorialManager::DisplayCTAs(const TutorialStep& step) {
    for (const TutorialStep::CTA& cta : step.callsToAction) {
        // A marker for a card is left out while there is no hand.
        if (cta.card && !PlayerHandController::HasInstance()) continue;
        Object* handCard = FindInHand(cta.card);
        // A marker becomes a child of the hand card it points at, so it moves with the card.
        // Otherwise it sits on the tutorial canvas, at the position of the given location.
        Object& parent = handCard ? *handCard : _canvas->Owner();
        const Object* target = handCard ? handCard : cta.location.Get();
        if (!target) return;

        Object& marker = engine::Instantiate(cta.isDrag ? _dragCTAPrefab : _clickCTAPrefab, &parent);
        _stepCTAs[&step].emplace_back(marker);
        marker.SetWorldPosition(target->WorldPosition() + engine::Vec3(0, cta.card ? kCardMarkerRise : 0, 0));
        if (cta.card) {
            // Cancels the parent's scale: under a card scaled to 2, a marker of scale 1 becomes
            // 0.5 and so keeps its intended size.
            marker.scale /= parent.scale;
            RemoveWhenTouched(marker, cta.card);
        }
    }
}

void TutorialManager::RemoveWhenTouched(Object& marker, const CardPtr& kind) {
    // The marker owns the handlers, so they end with it, whoever destroys it.
    const auto remove = [&marker, kind](const Ref<CardPlayerHand>& view, CardPlacement /*zone*/) {
        // ClearCTAs may come later and still hold a reference to this marker, which is why it
        // checks each one.
        if (IsSameKind(view->Scriptable(), kind)) marker.DestroyNow();
    };
    GameEvents::PlayerCardDragStart.Add(&marker, remove);
    GameEvents::PlayerCardTap.Add(&marker, remove);
}

void TutorialManager::ClearCTAs(const TutorialStep& step) {
    // The map is keyed by the step's address, so tutorialSteps must not be resized while markers
    // are showing. A step without markers just gets an empty entry.
    for (const Ref<Object>& marker : std::exchange(_stepCTAs[&step], {})) {
        if (marker) marker->DestroyNow();
    }
}

bool TutorialManager::CheckRestrictions(int currentTurn) const {
    // Rounds count from 1 and the list from 0. With three entries, round 3 reads index 2, while
    // rounds 0 and 4 return true before the list is touched.
    return currentTurn < 1 || currentTurn > std::ssize(turnRestrictions) || turnRestrictions[currentTurn - 1].IsMet();
}
