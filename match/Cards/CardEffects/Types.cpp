#include "match/Cards/CardEffects/Types.h"

void RegisterCardEffects() {}
