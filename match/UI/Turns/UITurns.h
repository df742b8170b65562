/*
 * Declares the row of pips together with its settings and the steps of its animation. The type
 * field chooses between redrawing at once, tinting the current pip and sliding a highlight to it.
 * An index may lie outside the row, so the animated ways ask HasPip before they touch a pip.
 */
#pragma once

#include <vector>

#include "core/Events/GameEvents.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Ease.h"

namespace engine {
class Image;
}

/// One pip for each round, lit up to the current one. A `turnAmount` is that pip's index, counted from 0.
class UITurns final : public engine::Behaviour {
public:
    enum class UITurnAnimationType { None, ColorTransition, SlideTransition };

    // A copy refers to the same glow and icon, so changing them through a copy changes the pip on
    // screen. Two pips are equal when both references are.
    class UITurn {
    public:
        static void Describe(engine::Type<UITurn>& type);

        engine::Object& Glow() const;
        engine::Image& Icon() const;
        bool operator==(const UITurn& other) const;

    private:
        engine::Ref<engine::Object> _glow;
        engine::Ref<engine::Image> _icon;
    };

    // The pivot travels from the middle of the left edge to the centre.
    static constexpr engine::Vec2 SlideHandlerInitialPivot{0, 0.5f};
    static constexpr engine::Vec2 SlideHandlerFinalPivot{0.5f, 0.5f};

    static void Describe(engine::Type<UITurns>& type);

    // A share of the slide's duration: 0.4 seconds at 0.5 gives 0.2.
    float StrechAnimationTime() const { return _slideTransitionSpeed * _strechPercentage; }
    engine::GameSeconds WaiterAnimaton() const { return engine::GameSeconds(waiterAnimation); }
    static engine::EndOfFrame WaiterEndOfFrame() { return {}; }
    static int CurrentRound();

    // With checkIfOnEnable false the delay always applies; with true, _useDelayOnEnable decides.
    void UpdateTurns(int turnAmount, bool checkIfOnEnable);
    engine::Routine DelayPlayAnimation(int turnAmount);
    void PlayAnimation(int turnAmount);
    void UseNoAnimation(int turnAmount);
    void UseColorTransitionAnimation(int turnAmount);
    void UseSlideTransitionAnimation(int turnAmount);

    void OnTurnStart(int currentTurn, PlayerType player);

private:
    void OnCreate() override;
    void OnEnable() override;

    // The signed size keeps a negative index from being converted to a huge unsigned one.
    bool HasPip(int index) const { return index >= 0 && index < std::ssize(_turns); }
    void LightUp(const UITurn& pip) const;

    engine::Color _activeTurn;
    engine::Color _inactiveTurn;
    bool _showGlow = true;
    bool _useDelayOnEnable = false;
    float _delayOnAnimation = 0;
    UITurnAnimationType _animationType = UITurnAnimationType::None;
    // Both speeds are durations in seconds.
    float _colorTransitionSpeed = 0;
    engine::Ease _colorTransitionEase = engine::Ease::Linear;
    float _slideTransitionSpeed = 0;
    engine::Ease _slideTransitionEase = engine::Ease::Linear;
    /// The highlight that slides from pip to pip.
    engine::Ref<engine::Object> _slideHandler;
    // Both sizes stay 0 when no highlight is set, since OnCreate returns before it measures one.
    engine::Vec2 _slideHandlerInitialSize{0};
    engine::Vec2 _slideHandlerTargetSize{0};
    float _strechPercentage = 0;
    std::vector<UITurn> _turns;
    /// `_delayOnAnimation` as it was when the component was created.
    float waiterAnimation = 0;
};
