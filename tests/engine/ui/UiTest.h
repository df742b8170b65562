/*
 * Base for the UI tests: Show() wraps the given objects in a canvas and runs a frame, after which
 * tests reach components by On() and read events by Noted().
 */
#pragma once

#include <ostream>

#include "tests/support/Pointer.h"

namespace engine {

// GoogleTest finds this by the argument's namespace and uses it in failure messages.
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.min.x << ' ' << rect.min.y << ' ' << rect.max.x << ' ' << rect.max.y;
}

MATCHER_P4(Covers, left, bottom, right, top, "") {
    return glm::distance(Vec4(arg.min, arg.max), Vec4(left, bottom, right, top)) < 0.01f;
}

/// A root canvas named "Screen", and a diary for events.
class UiTest : public test::EngineTest {
protected:
    using Diary = std::vector<std::string>;

    void Show(const std::string& objects) {
        LoadScene(R"(<Object name="Screen"><Canvas/><GraphicRaycaster/>)" + objects + "</Object>");
        Step();
    }
    template <class T>
    static T& On(const std::string& path) {
        return Find(path).Require<T>();
    }

    template <class... Args>
    void Note(Event<Args...>& event, std::string entry) {
        // The listener takes no arguments, so events of any signature can be noted.
        event.Add(this, [this, entry] { _diary.push_back(entry); });
    }
    Diary Noted() { return std::exchange(_diary, {}); }

    Diary _diary;
};

}  // namespace engine
