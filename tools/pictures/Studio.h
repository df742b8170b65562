#pragma once

#include "engine/graphics/Bitmap.h"

struct Shot;

/// Poses the shot's body, frames it and draws it over its backdrop. Needs a window.
engine::Bitmap Photograph(const Shot& shot);
