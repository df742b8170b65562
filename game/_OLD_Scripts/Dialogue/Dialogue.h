#pragma once

#include <string>
#include <vector>

#include "core/Events/GameEvents.h"
#include "engine/data/Asset.h"

// Not called by the game; kept on purpose.
/// One scripted exchange between the two performers.
class Dialogue final : public engine::Asset {
public:
    struct Message {
        /// Shown as it stands, in every language.
        std::string content;
        PlayerType speaker = PlayerType::Player;
        /// The game time for which the finished text stays.
        float delay = 0;

        static void Describe(engine::Type<Message>& type);
    };

    std::vector<Message> messages;

    static void Describe(engine::Type<Dialogue>& type);
};
