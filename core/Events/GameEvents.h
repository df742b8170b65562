#pragma once

#include <memory>
#include <string>

#include "core/Currency/CurrencyType.h"
#include "engine/base/Event.h"

// The match defines these; the hub only passes them on.
class ActorData;
class CardPlayerHand;
class CardScriptable;
class PlayableCharacter;

/// Which side acts.
enum class PlayerType { Player, Rival };
/// The zone a card is in.
enum class CardPlacement { Deck, Hand, Board, Discard };
enum class MatchWinner { Player, Rival, Draw };
/// Which of a card's numbers a modifier changes: its hype or its cost.
enum class CardVariableAttributes { Score, Energy };
enum class CardModifyType { Buff, Debuff };

/// How the match, the menus and the wallet tell each other what happened. Main thread only. Rounds count from 1.
class GameEvents {
    template <class... Args>
    using Event = engine::Event<Args...>;
    using Card = std::shared_ptr<CardScriptable>;
    using Actor = std::shared_ptr<ActorData>;
    using Character = std::shared_ptr<PlayableCharacter>;
    using HandCard = engine::Ref<CardPlayerHand>;
    using Zone = ::CardPlacement;

public:
    // The course of a match
    static inline Event<> LevelRestart;
    static inline Event<> GameStartRequest;
    static inline Event<> PreGameStart;
    static inline Event<PlayerType /*starting*/> MatchStart;
    static inline Event<MatchWinner> MatchEnd;
    static inline Event<int /*round*/, PlayerType> RoundStart;
    static inline Event<int /*round*/, PlayerType /*resolving first*/> TurnResolutionStart;
    static inline Event<> TurnResolutionEnd;
    static inline Event<int /*round just ended*/, PlayerType> TurnEnd;

    // Actors and characters
    static inline Event<> LoadAllActors;
    static inline Event<Actor> LoadActor;
    static inline Event<Actor, PlayerType> LoadPlayerActor;
    static inline Event<float /*seconds*/, PlayerType> ActorAnimationStarted;
    static inline Event<int /*round*/, PlayerType, bool /*has cards*/> ActorResolutionStart;
    static inline Event<int /*round*/, PlayerType, bool /*had cards*/> ActorResolutionEnd;
    static inline Event<Card, PlayerType> PlayTrick;
    static inline Event<Character> ChangedCharacter;
    static inline Event<std::string /*character ID*/> BuyCharacter;
    static inline Event<Character, PlayerType> CharacterSelected;

    // Scores, energy and the countdown; each carries the new value
    static inline Event<int, PlayerType> TotalScoreUpdate;
    static inline Event<int, PlayerType> RoundScoreUpdate;
    static inline Event<int, PlayerType> RoundsWonUpdate;
    static inline Event<int, PlayerType> EnergyUpdate;
    static inline Event<int, PlayerType> ScoreBarUpdate;
    static inline Event<> StartTimerComplete;
    static inline Event<float /*seconds*/> RoundTimerBegin;
    static inline Event<> RoundTimerComplete;

    // Cards
    static inline Event<Card, PlayerType> SelectCard;
    static inline Event<Card, PlayerType> PlayCard;
    static inline Event<Card, CardVariableAttributes, CardModifyType, int /*new value*/> CardModified;
    static inline Event<Card, PlayerType, Zone /*entered*/> CardPlacement;
    static inline Event<Card, PlayerType> BoardBeforePlaceCard;
    static inline Event<Card, PlayerType> BoardAfterReturnCard;
    static inline Event<PlayerType> CardTurnAnimationVisible;
    static inline Event<PlayerType> CardTurnAnimationComplete;
    static inline Event<> ChangedDeck;
    static inline Event<int /*round*/, int /*cards drawn*/> CardDrawComplete;

    // The player's hand
    static inline Event<HandCard, Zone /*the one it is not in*/> PlayerCardTap;
    static inline Event<HandCard, Zone /*left*/> PlayerCardDragStart;
    static inline Event<HandCard, Zone /*ended in*/> PlayerCardDragEnd;
    static inline Event<Card> ZoomPanelOpen;
    static inline Event<Card> ZoomPanelClose;
    static inline Event<> CardDetailClose;

    // Menus
    static inline Event<> BackToMenu;
    static inline Event<> OpenDeckBuilder;
    static inline Event<> InitializedVariables;
    static inline Event<> UnlockedAllCards;
    static inline Event<> ShowUnlockablesFTUE;

    struct Currency {
        struct CurrencyUpdateEventArgs {
            CurrencyType type;
            int currentTotal;
            /// Negative when coins were spent.
            int updateAmount;
        };

        /// Raised only after the storage back end has accepted the change.
        static inline Event<CurrencyUpdateEventArgs> OnCurrencyUpdate;
    };
};
