#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"
#include "match/Cards/CardList.h"

namespace Kestrin {
class UIState;
}

/// Opens the close-up of the card that its object's `CardDisplay` shows.
class ZoomCard final : public engine::Behaviour {
public:
    static void Describe(engine::Type<ZoomCard>& type);

    // Not called by the game; kept on purpose.
    void OnTap();

private:
    std::shared_ptr<Kestrin::UIState> _zoomState;
    CardPtr _cardScritable;
};
