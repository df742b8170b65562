#pragma once

// The library of UI states, services and signals. Its words: a UI state is a named switch for screens, in a group of
// states that exclude each other; a service is what `ServiceProvider` hands out for an abstraction; a signal is an
// engine-loop event of `EventService`. It knows nothing of the game.

namespace Kestrin {

/// Makes the library's components and assets known to data.
void RegisterTypes();

}  // namespace Kestrin
