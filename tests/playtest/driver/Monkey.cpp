/*
 * Plays at random, one gesture and perhaps a pause at a time. Choices are drawn from the driver's
 * dice, so a seed stands for a sequence of draws: one draw more or less in any method shifts all
 * that follow.
 */
#include "tests/playtest/driver/Monkey.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"
#include "tests/playtest/driver/Driver.h"
#include "tests/playtest/driver/Sight.h"

namespace playtest {

using namespace engine;

namespace {

class Monkey {
public:
    Monkey(Driver& driver, std::span<const std::string> shunned) : _driver(driver), _shunned(shunned) {}

    void Act() {
        // Without focus, 7 turns in 10 restore it. The others go on and make their gesture
        // unfocused.
        if (!_driver.HasFocus() && Chance(0.7f)) return _driver.Focus(true);

        const Vec2 target = Target();
        // The bounds add up: 52% taps, 10% quick double taps, 18% drags, 8% two fingers, 8% holds
        // and 4% focus changes. A roll of 0.7 drags.
        const float roll = UpTo(1);
        if (roll < 0.52f) {
            _driver.TapAt(target);
        } else if (roll < 0.62f) {
            TapInNeighbouringFrames(target, Target());
        } else if (roll < 0.8f) {
            _driver.DragAt(target, Anywhere());
        } else if (roll < 0.88f) {
            TouchWithTwoFingers(target, Target());
        } else if (roll < 0.96f) {
            _driver.HoldAt(target, UpTo(1.5f));
        } else {
            _driver.Focus(!_driver.HasFocus());
        }
    }

    /// Often not at all: gestures in the middle of an animation find the most faults.
    void Pause() {
        if (Chance(0.6f)) _driver.Wait(UpTo(1));
    }

private:
    float UpTo(float most) { return std::uniform_real_distribution<float>(0, most)(_driver.Dice()); }
    bool Chance(float share) { return UpTo(1) < share; }
    Vec2 Anywhere() { return {UpTo(Screen::Width()), UpTo(Screen::Height())}; }

    // The second press comes two frames after the first, sooner than `TapAt` allows. Both points
    // were chosen beforehand, so the first tap may already have changed what lies under the
    // second.
    void TapInNeighbouringFrames(Vec2 first, Vec2 second) {
        for (const Vec2 point : {first, second}) {
            Input::MoveMouse(point);
            Input::PressMouse();
            _driver.Step();
            Input::ReleaseMouse();
            _driver.Step();
        }
    }

    /// One finger drags while another taps. Now and then the focus goes before the first is up.
    void TouchWithTwoFingers(Vec2 dragged, Vec2 tapped) {
        const auto send = [this](int finger, Vec2 point, TouchPhase phase) {
            Input::SendTouch({finger, point, phase});
            // The fraction is cut off: a draw of 5.7 waits 6 frames.
            _driver.Step(1 + static_cast<int>(UpTo(8)));
        };
        const Vec2 end = Anywhere();
        send(1, dragged, TouchPhase::Began);
        send(1, end, TouchPhase::Moved);
        send(2, tapped, TouchPhase::Began);
        send(2, tapped, TouchPhase::Ended);
        if (Chance(0.7f)) return send(1, end, TouchPhase::Ended);
        // Here the first finger gets no `Ended`, so its touch has to be cancelled.
        Input::CancelTouches();
        _driver.Focus(false);
    }

    Vec2 Target() {
        if (Chance(0.12f)) return Anywhere();
        std::vector<Object*> objects = Sight::PointerListeners();
        std::ranges::shuffle(objects, _driver.Dice());
        for (Object* object : objects) {
            // The list is shuffled, so the first match is a random one and the rest need no
            // probing. The point exists because `Aim` begins with the same press test and no frame
            // passes in between.
            if (std::ranges::count(_shunned, object->Name()) == 0 && Sight::IsPressable(*object))
                return *Sight::Aim(*object);
        }
        return Anywhere();
    }

    Driver& _driver;
    std::span<const std::string> _shunned;
};

}  // namespace

void PlayMonkey(Driver& driver, int gestures, std::span<const std::string> shunned) {
    Monkey monkey(driver, shunned);
    for (int i = 0; i < gestures; ++i) {
        monkey.Act();
        monkey.Pause();
    }
    driver.Focus(true);
}

}  // namespace playtest
