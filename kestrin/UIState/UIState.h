#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/data/Asset.h"

namespace Kestrin {

/// A screen, popup, panel or camera set-up that is on or off. Two assets of one name are the same state.
class UIState final : public engine::Asset {
public:
    std::int32_t Hash() const {
        if (!_IsInitialized) {
            _cache = engine::HashName(Name());
            _IsInitialized = true;
        }
        return _cache;
    }

private:
    mutable bool _IsInitialized = false;
    mutable std::int32_t _cache = -1;
};

using UIStates = std::vector<std::shared_ptr<UIState>>;

}  // namespace Kestrin
