#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace engine {
class Toggle;
}

/// The toggles of one group, known by their position in the hierarchy.
class ToggleList {
public:
    static constexpr int kNone = -1;

    ToggleList() = default;
    explicit ToggleList(engine::Object& group);

    int Count() const { return static_cast<int>(_toggles.size()); }
    bool Has(int position) const { return position >= 0 && position < Count(); }
    engine::Toggle& operator[](int position) const;
    auto begin() const { return _toggles.begin(); }
    auto end() const { return _toggles.end(); }

    /// The position of the first toggle that is on, or `kNone`.
    int FirstOn() const;
    /// Gives that toggle the UI's selection and switches it on.
    void Choose(int position) const;
    /// Sets each animator's "IsOff": false for the first toggle that is on, true for the others.
    void AnimateChoice() const;

private:
    std::vector<engine::Ref<engine::Toggle>> _toggles;
};
