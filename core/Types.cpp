/*
 * Hands the core's components and assets to the engine's type registry, so that data can name
 * them. A new one needs its header and a line here besides its static `Describe`. The application
 * runs the game's type registration after setting the asset roots and before loading the first
 * scene, so no scene is read ahead of it.
 */
#include "core/Types.h"

#include "core/Animation/Rotate.h"
#include "core/Animation/ScaleAnimationCurve.h"
#include "core/Async/MainThreadDispatcher.h"
#include "core/Audio/AudioController.h"
#include "core/Audio/CardPurchaseAudioButton.h"
#include "core/Audio/PlayAudioButton.h"
#include "core/Audio/PlayAudioByEvent.h"
#include "core/Camera/CameraController.h"
#include "core/Camera/ClearFlagCamera.h"
#include "core/Camera/FadeCamera.h"
#include "core/Camera/ReplaceMainCamera.h"
#include "core/Currency/CurrencyUI.h"
#include "core/Localize/TextLocalizationFiles.h"
#include "core/Localize/TextLocalize.h"
#include "core/Settings/CreditsScreen.h"
#include "core/Settings/SettingsController.h"
#include "engine/data/Type.h"

namespace core {

using engine::RegisterType;

void RegisterTypes() {
    RegisterType<MainThreadDispatcher>();
    RegisterType<AudioController>();
    RegisterType<CardPurchaseAudioButton>();
    RegisterType<PlayAudioButton>();
    RegisterType<PlayAudioByEvent>();
    RegisterType<PlayAudioByEventOverride>();
    RegisterType<PlayAudioByEventRandom>();
    RegisterType<CameraController>();
    RegisterType<ClearFlagCamera>();
    RegisterType<FadeCamera>();
    RegisterType<ReplaceMainCamera>();
    RegisterType<CurrencyUI>();
    RegisterType<CreditsScreen>();
    RegisterType<SettingsController>();
    RegisterType<Localize::TextLocalizationFiles>();
    RegisterType<Localize::TextLocalize>();
    // This type and the `Rotate` below are separate types, each with its own registration, so
    // neither line can stand in for the other.
    RegisterType<rotateGO>();
    RegisterType<_Project::Animation::Rotate>();
    RegisterType<_Project::Animation::ScaleAnimationCurve>();

    engine::TypeInfo::RegisterKeptTypes("core");
}

}  // namespace core
