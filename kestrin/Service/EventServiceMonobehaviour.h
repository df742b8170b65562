#pragma once

#include "engine/scene/Behaviour.h"
#include "kestrin/Service/EventService.h"
#include "kestrin/Service/ServiceProvider.h"

namespace Kestrin {

/// The event service's hidden foothold in the frame loop. Its end is the end of every service.
class EventServiceMonobehaviour final : public engine::Behaviour {
public:
    /// Tests false once the service has been removed.
    engine::Ref<Kestrin::EventService> EventService;

private:
    void OnFrame() override {
        if (EventService) EventService->ExecuteUpdate();
    }
    void OnLateFrame() override {
        if (EventService) EventService->ExecuteLateUpdate();
    }
    void OnFixedStep() override {
        if (EventService) EventService->ExecuteFixedUpdate();
    }
    void OnFocus(bool hasFocus) override {
        if (EventService) EventService->ExecuteApplicationFocus(hasFocus);
    }
    void OnQuit() override {
        if (EventService) EventService->ExecuteApplicationQuit();
    }
    void OnDestroy() override { ServiceProvider::Shutdown(); }
};

}  // namespace Kestrin
