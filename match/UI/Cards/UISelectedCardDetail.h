#pragma once

#include "engine/scene/Behaviour.h"
#include "match/Cards/CardList.h"

class CardDisplay;

/// Shows the selected card in a card-detail popup.
class UISelectedCardDetail final : public engine::Behaviour {
public:
    engine::Ref<CardDisplay> cardDisplay;

    static void Describe(engine::Type<UISelectedCardDetail>& type);
    static const CardPtr& SelectedCard();

private:
    void OnEnable() override;
    void ShowSelectedCard();
};
