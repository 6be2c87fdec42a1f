// The power-up factory: a new power-up of the type id for the runway, owned by the caller.
#pragma once

#include <memory>

#include "runway/powerups/PowerUpInterface.h"

// Type ids 0 to 8 make a power-up; any other id (-1 for a name missing from PowerUpNames, 9 to 11
// for the names without a power-up) makes none.
std::unique_ptr<PowerUpInterface> CreatePowerUp(int typeId, RunwayMode* runway);
