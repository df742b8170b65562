#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {
class Object;
}

namespace playtest {

/// What a player can see and reach right now. A name is an object's name or the end of its path.
class Sight {
public:
    /// Switched on and, if it or anything below it draws UI, with some of that on the screen and not faded out.
    static bool Shows(engine::Object& object);
    /// The first of that name that shows, or null.
    static engine::Object* FindShowing(std::string_view name);
    /// What the label on that object says. Nothing when none shows.
    static std::optional<std::string> TextOf(std::string_view name);

    /// The part of the object that is on the screen and not clipped away.
    static engine::Rect AreaOf(engine::Object& object);
    /// A point, as central as possible, at which the pointer really hits the object or something below it.
    static std::optional<engine::Vec2> Aim(engine::Object& object);
    /// At the first of that name that can be hit.
    static std::optional<engine::Vec2> Aim(std::string_view name);
    static std::string WhyOutOfReach(std::string_view name);

    /// It answers the pointer, and the pointer can reach it.
    static bool IsPressable(engine::Object& object);
    /// Every object that is switched on and answers the pointer, within its reach or not.
    static std::vector<engine::Object*> PointerListeners();

    /// Every object that draws something of the UI, or shows and listens to the pointer, in hierarchy order.
    static std::vector<engine::Object*> VisibleUi();
};

}  // namespace playtest
