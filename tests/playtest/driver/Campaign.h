#pragma once

namespace playtest {

class Driver;

/// Plays that many campaign matches by dragging cards, from start-up, the main menu or the campaign screen.
/// It closes the popups on its way, and ends on the campaign screen.
void PlayCampaign(Driver& driver, int matches);

/// Finds the way from any screen to a main menu in which time runs. It plays a match that is under way to its end.
void ReturnToMenu(Driver& driver);

}  // namespace playtest
