#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class ScrollRect;
}

/// Passes the drags and wheel turns that the object's `EventTrigger` takes on to the list that holds the card.
class PropogateDrag final : public engine::Behaviour {
public:
    static void Describe(engine::Type<PropogateDrag>& type);

    /// Nothing is passed on before the first call. A later one replaces the earlier.
    void UpdateScrollRect(engine::Ref<engine::ScrollRect> scrollView);

private:
    void SetTriggers();
    void RemoveTriggers() { _triggers.Clear(); }

    engine::Ref<engine::ScrollRect> _scrollView;
    engine::Subscriptions _triggers;
};
