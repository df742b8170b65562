/*
 * Plays scripted exchanges in a single speech bubble. A request for a round's moment is looked up,
 * and a routine then places the bubble over each message's speaker, types the text and waits.
 * `FindActorTarget` has to have supplied both actors' targets first, or the request completes with
 * nothing shown. The routines share `_isPlayingDialogue`, which holds back a second exchange until
 * `CloseBubble` resets it.
 */
#include "game/_OLD_Scripts/Dialogue/DialogueSystem.h"

#include <algorithm>

#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "engine/tween/Tween.h"
#include "engine/world/camera/Camera.h"
#include "game/_OLD_Scripts/Dialogue/Dialogue.h"
#include "match/Actor/Spawning/ActorData.h"

using engine::Routine;
using engine::Vec2;
using engine::Vec3;

namespace {

std::size_t LongestMessage(const std::vector<DialogueSystem::TurnDialogue>& turns) {
    // The length is in bytes, as in `_sb`, so the reserved buffer holds the longest listed message
    // without growing while it is typed.
    std::size_t longest = 1;
    for (const auto& turn : turns) {
        for (const auto& dialogue :
             {turn.turnStartDialogue, turn.playerResolutionStartDialogue, turn.rivalResolutionStartDialogue}) {
            if (!dialogue) continue;
            for (const auto& message : dialogue->messages) longest = std::max(longest, message.content.size());
        }
    }
    return longest;
}

}  // namespace

void DialogueSystem::TurnDialogue::Describe(engine::Type<TurnDialogue>& type) {
    type.Field("turnStartDialogue", &TurnDialogue::turnStartDialogue);
    type.Field("playerResolutionStartDialogue", &TurnDialogue::playerResolutionStartDialogue);
    type.Field("rivalResolutionStartDialogue", &TurnDialogue::rivalResolutionStartDialogue);
}

std::shared_ptr<Dialogue> DialogueSystem::TurnDialogue::At(DialogueMoments moment) const {
    switch (moment) {
        case DialogueMoments::TurnStart: return turnStartDialogue;
        case DialogueMoments::PlayerResolutionStart: return playerResolutionStartDialogue;
        case DialogueMoments::RivalResolutionStart: return rivalResolutionStartDialogue;
    }
    return nullptr;
}

void DialogueSystem::Describe(engine::Type<DialogueSystem>& type) {
    type.Field("_playerOffset", &DialogueSystem::_playerOffset);
    type.Field("_botOffset", &DialogueSystem::_botOffset);
    type.Field("_scaleMultiplier", &DialogueSystem::_scaleMultiplier);
    type.Field("_duration", &DialogueSystem::_duration).Min(0);
    type.Field("_dialogueRectTransform", &DialogueSystem::_dialogueRectTransform).Required();
    type.Field("_dialogueWindow", &DialogueSystem::_dialogueWindow).Required();
    type.Field("MessageUI", &DialogueSystem::MessageUI).Required();
    type.Field("dialoguesPerTurn", &DialogueSystem::dialoguesPerTurn);
    type.Operation("StartDialogue", &DialogueSystem::StartFromScene);
}

void DialogueSystem::OnCreate() {
    if (ClaimInstance()) _sb.reserve(LongestMessage(dialoguesPerTurn));
}

void DialogueSystem::OnEnable() {
    Listen(GameEvents::LoadPlayerActor, &DialogueSystem::FindActorTarget);
}

void DialogueSystem::OnDisable() {
    _player = nullptr;
    _bot = nullptr;
    if (_isPlayingDialogue) CloseBubble();
}

void DialogueSystem::FindActorTarget(const std::shared_ptr<ActorData>& actor, PlayerType player) {
    (player == PlayerType::Player ? _player : _bot) = actor->Instance->Find(ACTOR_TARGET_PATH);
}

void DialogueSystem::TryRunDialogue(int turn, DialogueMoments moment, Action onComplete) {
    // Rounds count from 1, so round 1 reads entry 0. Round 0 or a round past the list passes null
    // on, and `onComplete` still runs.
    const bool isListed = turn >= 1 && turn <= std::ssize(dialoguesPerTurn);
    StartDialogue(isListed ? dialoguesPerTurn[turn - 1].At(moment) : nullptr, std::move(onComplete));
}

void DialogueSystem::StartDialogue(std::shared_ptr<Dialogue> dialogue, Action onComplete) {
    if (dialogue && !dialogue->messages.empty() && _player && _bot) {
        Run(RunDialogue(std::move(dialogue), std::move(onComplete)));
    } else if (onComplete) {
        onComplete();
    }
}

// The dialogue is taken by value, because the routine's own pointer has to keep `messages` alive
// across the waits in the loop.
Routine DialogueSystem::RunDialogue(std::shared_ptr<Dialogue> dialogue, Action onComplete) {
    while (_isPlayingDialogue) co_await engine::NextFrame();

    MessageUI->SetText("");
    _isPlayingDialogue = true;
    _dialogueWindow->SetActive(true);
    for (const Dialogue::Message& message : dialogue->messages) {
        // The targets can go during a wait, as `OnDisable` clears them, and positioning the bubble
        // would then dereference null.
        if (!_player || !_bot) break;
        UpdateCanvasPosition(message.speaker);
        co_await TypeOut(message.content);
        co_await engine::GameSeconds(message.delay);
    }
    // The bubble is closed before the callback runs, so a callback that starts another exchange
    // finds it free.
    CloseBubble();
    if (onComplete) onComplete();
}

Routine DialogueSystem::TypeOut(std::string content) {
    _sb.clear();
    MessageUI->SetText(_sb);
    // `rest` is the text still to come. Cutting at whole characters keeps the UTF-8 valid: for
    // "né", which is 3 bytes long, `_sb` holds 1 byte and then 3, not 2. `content` is the
    // routine's own copy, so `rest` stays valid across the waits.
    for (std::string_view rest = content; !rest.empty();) {
        engine::TakeCharacter(rest);
        _sb.assign(content, 0, content.size() - rest.size());
        MessageUI->SetText(_sb);
        co_await engine::GameSeconds(_charDelay);
    }
}

void DialogueSystem::CloseBubble() {
    if (_dialogueWindow) _dialogueWindow->SetActive(false);
    _isPlayingDialogue = false;
}

void DialogueSystem::UpdateCanvasPosition(PlayerType speaker) {
    if (speaker == PlayerType::Rival) {
        UpdateDialogForRival();
    } else {
        UpdateDialogForPlayer();
    }
    _dialogueWindow->SetAnchoredPosition(CalculateCanvasAnchorPosition(_position));
}

void DialogueSystem::UpdateDialogForPlayer() {
    _position = {Vec2(_player->WorldPosition()) + _playerOffset, PLAYER_TEXT_DEPTH};
    HandBubbleTo(PlayerType::Player);
}

void DialogueSystem::UpdateDialogForRival() {
    // The x of `_botOffset` is flipped: an offset of (1, 2) moves the bubble by (-1, 2).
    _position = {Vec2(_bot->WorldPosition()) + Vec2(-_botOffset.x, _botOffset.y), BOT_TEXT_DEPTH};
    HandBubbleTo(PlayerType::Rival);
}

void DialogueSystem::HandBubbleTo(PlayerType speaker) {
    if (_currentSpeaker == speaker) return;
    _currentSpeaker = speaker;

    // The player's bubble is the rival's mirrored, and its text is mirrored back.
    const Vec3 mirror(speaker == PlayerType::Player ? -1 : 1, 1, 1);
    // The bubble grows from nothing to its mirrored size: with a multiplier of 2, the player's
    // ends at (-2, 2, 2). The label's own -1 on x cancels that sign for the text.
    _dialogueWindow->scale = Vec3(0);
    engine::Tween::Scale(*_dialogueWindow, mirror * _scaleMultiplier, _duration).SetEase(engine::Ease::OutElastic);
    MessageUI->Owner().scale = mirror;
}

Vec2 DialogueSystem::CalculateCanvasAnchorPosition(Vec3 worldPosition) const {
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    // A viewport point is scaled to the canvas: (0.5, 0.25) on a canvas of 1920 by 1080 gives
    // (960, 270).
    return Vec2(camera->WorldToViewportPoint(worldPosition)) * _dialogueRectTransform->LocalRect().Size();
}
