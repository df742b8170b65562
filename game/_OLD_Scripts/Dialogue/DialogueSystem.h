#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Events/GameEvents.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Label;
}

class Dialogue;

enum class DialogueMoments { TurnStart, PlayerResolutionStart, RivalResolutionStart };

// Not called by the game; kept on purpose.
/// Types an exchange into a speech bubble over whoever is speaking. It starts none by itself.
class DialogueSystem final : public engine::Singleton<DialogueSystem> {
public:
    /// A round's exchanges, each of them optional.
    struct TurnDialogue {
        std::shared_ptr<Dialogue> turnStartDialogue;
        std::shared_ptr<Dialogue> playerResolutionStartDialogue;
        std::shared_ptr<Dialogue> rivalResolutionStartDialogue;

        static void Describe(engine::Type<TurnDialogue>& type);
        std::shared_ptr<Dialogue> At(DialogueMoments moment) const;
    };

    /// May be empty.
    using Action = std::function<void()>;

    static constexpr std::string_view ACTOR_TARGET_PATH = "Player_Target";
    static constexpr float PLAYER_TEXT_DEPTH = 0;
    static constexpr float BOT_TEXT_DEPTH = 0.5f;

    engine::Ref<engine::Label> MessageUI;
    /// Round 1 first.
    std::vector<TurnDialogue> dialoguesPerTurn;

    static void Describe(engine::Type<DialogueSystem>& type);

    bool isPlayingDialogue() const { return _isPlayingDialogue; }

    // These two complete at once when there is nothing to say or nobody to say it.
    void TryRunDialogue(int turn, DialogueMoments moment, Action onComplete);
    void StartDialogue(std::shared_ptr<Dialogue> dialogue, Action onComplete);
    /// There is one bubble, so it first waits for an exchange that is playing.
    engine::Routine RunDialogue(std::shared_ptr<Dialogue> dialogue, Action onComplete);

    void UpdateCanvasPosition(PlayerType speaker);
    void UpdateDialogForPlayer();
    void UpdateDialogForRival();
    engine::Vec2 CalculateCanvasAnchorPosition(engine::Vec3 worldPosition) const;
    void FindActorTarget(const std::shared_ptr<ActorData>& actor, PlayerType player);

private:
    static constexpr float _charDelay = 0.05f;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// For a button, which has no completion to give.
    void StartFromScene(std::shared_ptr<Dialogue> dialogue) { StartDialogue(std::move(dialogue), {}); }
    engine::Routine TypeOut(std::string content);
    /// Pops the bubble in if the speaker is a new one.
    void HandBubbleTo(PlayerType speaker);
    void CloseBubble();

    engine::Vec2 _playerOffset{0};
    engine::Vec2 _botOffset{0};
    float _scaleMultiplier = 2;
    float _duration = 0;
    engine::Ref<engine::Object> _dialogueRectTransform;
    engine::Ref<engine::Object> _dialogueWindow;

    bool _isPlayingDialogue = false;
    /// What has been typed of the current message.
    std::string _sb;
    engine::Ref<engine::Object> _player;
    engine::Ref<engine::Object> _bot;
    engine::Vec3 _position{0};
    PlayerType _currentSpeaker = PlayerType::Player;
};
