/*
 * Loads and unloads the credits scene on request and, inside that scene, moves the content up by a
 * fixed step a frame once the delay has passed. The start puts the content at its origin and
 * measures the canvas, and the frame step needs that height to know where to stop.
 */
#include "core/Settings/CreditsScreen.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvas.h"

using engine::Scenes;

namespace {

constexpr std::string_view kScene = "Credits";
/// The scrolling stops this share of the content's height before its end.
constexpr float kEndMargin = 0.1f;

/// The scenes hold a load only until it is done.
std::weak_ptr<engine::SceneLoad> pendingLoad;

}  // namespace

void CreditsScreen::Describe(engine::Type<CreditsScreen>& type) {
    type.Field("content", &CreditsScreen::content).Required();
    type.Field("delay", &CreditsScreen::delay).Min(0);
    type.Field("speed", &CreditsScreen::speed);
    type.Field("repeat", &CreditsScreen::repeat);
    type.Field("canvas", &CreditsScreen::canvas).Required();
    type.Operation("Close", &CreditsScreen::Close);
    type.Operation("Restart", &CreditsScreen::Restart);
    type.Operation("CheckMovement", &CreditsScreen::CheckMovement);
}

void CreditsScreen::Show() {
    // The second test covers a load still under way, so two quick calls do not add the scene
    // twice.
    if (Scenes::IsLoaded(kScene) || !pendingLoad.expired()) return;
    pendingLoad = Scenes::LoadAsync(kScene, engine::LoadMode::Additive);
}

void CreditsScreen::Hide() {
    Scenes::UnloadAsync(kScene);
}

void CreditsScreen::OnStart() {
    Restart();
    canvasHeight = canvas->Owner().LocalRect().Height();
}

void CreditsScreen::Restart() {
    content->SetWorldPosition({content->WorldPosition().x, 0, 0});
}

void CreditsScreen::OnFrame() {
    timeCount += engine::Time::Delta();
    if (timeCount < delay) return;
    const float contentHeight = content->LocalRect().Height();
    const float end = contentHeight - canvasHeight - kEndMargin * contentHeight;
    // With content 2000 high and a canvas of 1000, the end is 2000 - 1000 - 200 = 800. Repeating
    // credits skip this stop and move on until Restart is called.
    if (!repeat && content->AnchoredPosition().y > end) return;
    content->SetWorldPosition(content->WorldPosition() + engine::Vec3(0, speed, 0));
}

void CreditsScreen::CheckMovement(engine::Vec2 position) {
    if (position.y <= 0 && repeat) Restart();
}
