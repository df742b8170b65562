#pragma once

#include <memory>

class Bot;
class DeckScriptable;
class LeagueInfo;
class PlayableCharacter;

/// The choices that the menu hands over to the match.
class GlobalSelection {
public:
    static inline std::shared_ptr<LeagueInfo> SelectedLeague;
    static inline std::shared_ptr<::Bot> Bot;
    static inline int PlayerDeckIndex = 0;
    static inline std::shared_ptr<DeckScriptable> PlayerDeck;
    static inline std::shared_ptr<DeckScriptable> BotDeck;

    static const std::shared_ptr<PlayableCharacter>& PlayerCharacter() { return _playerCharacter; }
    static const std::shared_ptr<PlayableCharacter>& RivalCharacter() { return _rivalCharacter; }

    // A character is announced before it is stored, so handlers can still read the previous one.
    static void SetPlayerCharacter(std::shared_ptr<PlayableCharacter> character);
    static void SetRivalCharacter(std::shared_ptr<PlayableCharacter> character);

private:
    static inline std::shared_ptr<PlayableCharacter> _playerCharacter;
    static inline std::shared_ptr<PlayableCharacter> _rivalCharacter;
};
