#pragma once

#include "core/Events/GameEvents.h"
#include "engine/scene/Behaviour.h"

/// Switches its object off once the store has no card left to sell.
class DisableRandomPurchaseByEvent final : public engine::Behaviour {
    void OnEnable() override {
        Listen(GameEvents::UnlockedAllCards, [this] { Owner().SetActive(false); });
    }
};
