#pragma once

#include "engine/scene/Behaviour.h"

/// Marks a header's help button, so that the tutorial can point it at the right pages.
class HeaderGameInfo final : public engine::Behaviour {};
