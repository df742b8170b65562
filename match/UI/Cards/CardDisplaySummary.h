#pragma once

#include "engine/scene/Behaviour.h"
#include "match/Cards/CardList.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

/// A card in one line: its name key and its cost on the colour of its type.
class CardDisplaySummary final : public engine::Behaviour {
public:
    static void Describe(engine::Type<CardDisplaySummary>& type);

    void DisplayCard(const CardPtr& card);
    void HideDisplay();

private:
    void OnStart() override;

    engine::Ref<engine::Label> _name;
    engine::Ref<engine::Label> _energy;
    engine::Ref<engine::Image> _background;
    bool _isDisplayingCard = false;
};
