#include "tests/playtest/driver/Monkey.h"

#include "engine/platform/Screen.h"
#include "tests/playtest/driver/Driver.h"
#include "tests/playtest/driver/Sight.h"

namespace playtest {

using engine::Vec2;

namespace {

class Monkey {
public:
    explicit Monkey(Driver& driver) : _driver(driver) {}

    void Act() {
        if (!_driver.HasFocus() && Chance(0.7f)) return _driver.Focus(true);

        const Vec2 target = Target();
        const float roll = UpTo(1);
        if (roll < 0.65f) {
            _driver.TapAt(target);
        } else if (roll < 0.88f) {
            _driver.DragAt(target, Anywhere());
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
    Vec2 Anywhere() { return {UpTo(engine::Screen::Width()), UpTo(engine::Screen::Height())}; }

    Vec2 Target() {
        const std::vector<Vec2> points = Sight::PressablePoints();
        if (points.empty() || Chance(0.12f)) return Anywhere();
        return points[_driver.Dice()() % points.size()];
    }

    Driver& _driver;
};

}  // namespace

void PlayMonkey(Driver& driver, int gestures) {
    Monkey monkey(driver);
    for (int i = 0; i < gestures; ++i) {
        monkey.Act();
        monkey.Pause();
    }
    driver.Focus(true);
}

}  // namespace playtest
