#pragma once

// The engine: objects, scenes, assets, tasks, UI, text, 3D, animation, sound, input and the device. It knows nothing
// of cards, so its words are its own: an object carries components, a scene and a template are files of objects, an
// asset is any other file that data names, and a routine is a coroutine stepped by the frame.

namespace engine {

/// Makes the engine's components and assets known to data.
void RegisterTypes();

}  // namespace engine
