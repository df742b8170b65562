#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/_OLD_Scripts/Tutorial/TurnRestriction.h"
#include "game/_OLD_Scripts/Tutorial/TutorialStep.h"

namespace engine {
class Button;
class Canvas;
class GraphicRaycaster;
class Image;
class Template;
}  // namespace engine

class UIEndTurnButton;

// Not called by the game; kept on purpose.
/// Holds the steps of the in-match tutorial, and the overlay, markers and highlights that they use.
/// It connects no step to any event, so none starts by itself.
class TutorialManager final : public engine::Singleton<TutorialManager> {
public:
    bool controlTurnTimer = true;
    std::vector<TutorialStep> tutorialSteps;
    /// Round 1 first.
    std::vector<TurnRestriction> turnRestrictions;
    int backgroundOrder = 0;
    bool isBlockingDrag = false;
    bool isBlockingZoom = false;

    static void Describe(engine::Type<TutorialManager>& type);

    /// The view of the first card of that kind in the player's hand. Null without one, or without a hand.
    static engine::Object* FindInHand(const CardPtr& kind);

    void SetInputBlocker(bool enabled);
    void OnZoomOpen(const CardPtr& card);
    void OnZoomClose(const CardPtr& card);

    /// Lifts the objects above the background. Missing ones are skipped.
    void HighlightObjects(const std::vector<engine::Ref<engine::Object>>& objects);
    void ClearHighlights();
    void DisplayCTAs(const TutorialStep& step);
    void ClearCTAs(const TutorialStep& step);
    /// A round that is not listed has no restriction.
    bool CheckRestrictions(int currentTurn) const;

    // With no step armed, these have nothing to do.
    void SetBackground(bool /*enabled*/) {}
    void OnCardPlacement() {}
    void SetEndTurnState() {}
    void OnTutorialClick() {}

private:
    struct ModifiedCanvas {
        engine::Ref<engine::Canvas> canvas;
        bool hadOwnSorting = false;
    };

    void OnEnable() override;
    void OnStart() override;

    void Highlight(engine::Object& object);
    bool IsLifted(const engine::Canvas& canvas) const;
    static void RemoveWhenTouched(engine::Object& marker, const CardPtr& kind);

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Image> _background;
    engine::Ref<engine::Button> _inputBlocker;
    engine::Ref<UIEndTurnButton> _endTurnUI;
    std::shared_ptr<engine::Template> _clickCTAPrefab;
    std::shared_ptr<engine::Template> _dragCTAPrefab;

    std::vector<engine::Ref<engine::Canvas>> _addedCanvases;
    std::vector<engine::Ref<engine::GraphicRaycaster>> _addedRaycasters;
    std::vector<ModifiedCanvas> _modifiedCanvases;
    std::map<const TutorialStep*, std::vector<engine::Ref<engine::Object>>> _stepCTAs;
    bool _preventBackground = false;
    bool _previousBackground = false;
};
