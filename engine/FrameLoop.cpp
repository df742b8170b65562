#include "engine/FrameLoop.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Input.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scenes.h"
#include "engine/store/Settings.h"
#include "engine/tasks/RunningRoutine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

/// Far more than any save needs. It only bounds the wait for a task that can never finish.
constexpr int kMostFramesToQuit = 240;
/// Work handed on without a task, such as a posted action, needs a few frames too.
constexpr int kFewestFramesToQuit = 4;

double fixedStepsUntil = 0;

void WaitForWorker() {
    if (Worker::IsLockstep()) Worker::Drain();
}

}  // namespace

void FrameLoop::Step(float realSeconds, const std::function<void()>& draw) {
    Time::Advance(realSeconds);
    Scenes::AdvanceLoads();
    Input::BeginFrame();
    Ui::BeginFrame();

    Behaviour::StartPending();
    for (; fixedStepsUntil + Time::kFixedStep <= Time::Now(); fixedStepsUntil += Time::kFixedStep) {
        Behaviour::CallAll(&Behaviour::OnFixedStep);
    }
    WaitForWorker();
    Behaviour::CallAll(&Behaviour::OnFrame);
    RunningRoutine::ResumeDue(false);
    WaitForWorker();
    MainThread::RunPosted();
    Tween::StepAll();
    Animator::StepAll();

    // What this frame switched on starts before it is first drawn.
    Behaviour::StartPending();
    Behaviour::CallAll(&Behaviour::OnLateFrame);
    Animator::StepNewcomers();
    Ui::Settle();

    if (draw) Log::Guard(draw);
    RunningRoutine::ResumeDue(true);
    AudioSource::AdvanceAll();
    Scenes::CollectGarbage();
    Settings::EndFrame();
}

void FrameLoop::SetFocus(bool hasFocus) {
    Behaviour::FocusAll(hasFocus);
    Log::Guard([hasFocus] { FocusChanged.Raise(hasFocus); });
}

void FrameLoop::Quit() {
    Behaviour::CallAll(&Behaviour::OnQuit);
    Worker::SetLockstep(true);
    for (int frame = 0; frame < kMostFramesToQuit; ++frame) {
        if (frame >= kFewestFramesToQuit && detail::TaskPromiseBase::unfinished == 0) break;
        Step(0);
    }
    Scenes::DestroyEverything();
    Settings::Flush();
}

}  // namespace engine
