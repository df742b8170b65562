/*
 * Registers the engine's own types, from objects and UI to sound, text, animation, cameras and
 * meshes, so that scenes, templates and assets can name them. It also connects the renderer to the
 * cameras, the one step here that is about drawing. It has to run before any data that uses these
 * types is read.
 */
#include "engine/Types.h"

#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/animation/LimbIk.h"
#include "engine/audio/AudioMixer.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Ui.h"
#include "engine/world/camera/Camera.h"
#include "engine/world/camera/CameraDirector.h"
#include "engine/world/camera/VirtualCamera.h"
#include "engine/world/effects/ContactShadow.h"
#include "engine/world/effects/ParticleSystem.h"
#include "engine/world/effects/SpriteRenderer.h"
#include "engine/world/effects/Switch.h"
#include "engine/world/mesh/Mesh.h"
#include "engine/world/mesh/MeshRenderer.h"
#include "engine/world/mesh/Pictures.h"
#include "engine/world/mesh/Solids.h"

namespace engine {

void RegisterTypes() {
    RegisterType<Object>();
    // The UI keeps its own list, so its types are not repeated here.
    Ui::RegisterTypes();
    RegisterType<AudioMixer>();
    RegisterType<AudioMixerGroup>();
    RegisterType<Font>();
    RegisterType<TextStyle>();
    RegisterType<Label>();

    // A clip looks up the types in its tracks and calls by name while it is being read, so those
    // types have to be known before the clip is loaded.
    RegisterType<AnimationClip>();
    RegisterType<AnimationGraph>();
    RegisterType<Animator>();
    RegisterType<LimbIk>();

    RegisterType<Material>();
    RegisterType<RenderSettings>();
    RegisterType<Camera>();
    // This gives the renderer a function to call and registers no type. Leaving it out would leave
    // the scene pass unset here.
    Renderer::SetScenePass(Camera::DrawAll);
    RegisterType<CameraBlendSettings>();
    RegisterType<CameraDirector>();
    RegisterType<VirtualCamera>();
    RegisterType<ContactShadow>();
    RegisterType<ParticleSystem>();
    RegisterType<SpriteRenderer>();
    RegisterType<Switch>();
    RegisterType<MeshRenderer>();
    RegisterType<Mesh>();
    RegisterType<Group>();
    RegisterType<Insert>();
    RegisterType<Repeat>();
    RegisterType<Sphere>();
    RegisterType<Lathe>();
    RegisterType<Torus>();
    RegisterType<Tube>();
    RegisterType<Slab>();
    RegisterType<Box>();
    RegisterType<Decal>();
    RegisterType<Picture>();
    RegisterType<Wall>();
}

}  // namespace engine
