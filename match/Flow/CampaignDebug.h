#pragma once

#include "engine/scene/Behaviour.h"

/// Ends the match at the press of a button, for trying out the campaign.
class CampaignDebug final : public engine::Behaviour {
public:
    static void Describe(engine::Type<CampaignDebug>& type);

    void Win();
    void Lose();
};
