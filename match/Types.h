#pragma once

// The match. docs/glossary.md pairs its words with those that players read: energy is `energy`, and `Stamina` in the
// names of some effects; a card's hype is its `score`, and `hype` in card types and effects; a round is also a `turn`;
// the rival is `Rival` in events and tallies, and `Bot` in the card zones and the campaign; a character's 3D body is
// its actor (a performer, in comments); a `...Scriptable` is an authored asset.

namespace match {

/// Makes the components and assets of the match known to data.
void RegisterTypes();

}  // namespace match
