#pragma once

/// Makes the card effects known to data.
void RegisterCardEffects();
