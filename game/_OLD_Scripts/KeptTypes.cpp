/*
 * Hands the engine a function that registers the types of the older screens, such as
 * `PlayerCollection` and `DialogueSystem`. The initializer of `registered` does this at program
 * start, without a call from elsewhere.
 */
#include "engine/data/Type.h"
#include "game/_OLD_Scripts/Characters/CharacterSelector.h"
#include "game/_OLD_Scripts/Collection/PlayerCollection.h"
#include "game/_OLD_Scripts/Dialogue/Dialogue.h"
#include "game/_OLD_Scripts/Dialogue/DialogueSystem.h"
#include "game/_OLD_Scripts/Leagues/LeagueSelectionManager.h"
#include "game/_OLD_Scripts/Leagues/LeagueSelectionPanel.h"
#include "game/_OLD_Scripts/Tutorial/TutorialManager.h"
#include "game/_OLD_Scripts/Tutorial/TutorialTextBubble.h"

namespace {

void RegisterTypes() {
    using engine::RegisterType;
    RegisterType<CharacterSelector>();
    RegisterType<PlayerCollection>();
    RegisterType<Dialogue>();
    RegisterType<DialogueSystem>();
    RegisterType<LeagueSelectionManager>();
    RegisterType<LeagueSelectionPanel>();
    RegisterType<TutorialManager>();
    RegisterType<TutorialTextBubble>();
}

[[maybe_unused]] const bool registered = engine::TypeInfo::AddKeptTypes("game", RegisterTypes);

}  // namespace

/// The library's link options name this, so that a program that links the older screens registers their types.
extern "C" void trickdeck_older_screens();
// The body is empty because being named is enough: a linker leaves out a static library's object
// file that nothing refers to, and `registered` with it.
extern "C" void trickdeck_older_screens() {}
