#pragma once

#include "engine/platform/Application.h"

/// The whole game: its types, its assets, its first scene and its start-up. Whatever runs the game starts from this.
engine::GameSetup Trickdeck();
