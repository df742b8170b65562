/*
 * Switches a panel to the look of one outcome by turning whole lists of objects on and off. A
 * winner that is neither Player nor Draw selects the defeat list.
 */
#include "match/UI/Results/ResultPanel.h"

void ResultPanel::SetGameObjectsAsActive(const Objects& objects, bool active) {
    for (const auto& object : objects) object->SetActive(active);
}

void ResultPanel::ShowResult(MatchWinner winner, const Objects& victory, const Objects& draw, const Objects& defeat) {
    for (const Objects* objects : {&victory, &draw, &defeat}) SetGameObjectsAsActive(*objects, false);
    SetGameObjectsAsActive(winner == MatchWinner::Player ? victory : winner == MatchWinner::Draw ? draw : defeat, true);
}
