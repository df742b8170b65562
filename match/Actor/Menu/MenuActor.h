#pragma once

#include "engine/scene/Behaviour.h"

/// Marks the body that the menu shows.
class MenuActor final : public engine::Behaviour {};
