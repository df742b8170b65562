#pragma once

#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"

/// Announcements about loading, which nothing raises or handles.
class LoadingEvents final : public engine::Behaviour {
public:
    static inline engine::Event<std::string /*scene*/, std::function<void()> /*when done*/> NextScene;
    static inline engine::Event<> FinishLoading;
    static inline engine::Event<> GameplayStageLoaded;
};
