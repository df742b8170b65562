#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

/// The members that a frame phase visits, in the order they joined. Members may join and leave during a visit.
template <class T>
class Roster {
public:
    void Add(T& member) { _members.push_back(&member); }

    void Remove(T& member) {
        const auto found = std::find(_members.rbegin(), _members.rend(), &member);
        if (found == _members.rend()) return;
        if (_visits > 0) {
            *found = nullptr;
        } else {
            _members.erase(std::next(found).base());
        }
    }

    /// Visits those who were members when the call began and still are. What a visit throws is logged.
    template <class Visit>
    void ForEach(Visit visit) {
        ++_visits;
        for (std::size_t i = 0, count = _members.size(); i < count; ++i) {
            if (T* member = _members[i]) Log::Guard([&] { visit(*member); });
        }
        if (--_visits == 0) std::erase(_members, nullptr);
    }

private:
    std::vector<T*> _members;
    int _visits = 0;
};

}  // namespace engine
