/*
 * Keeps the runway in an ItemRef that Runway() reads afresh at each call.
 */
#include "runway/powerups/PowerUpInterface.h"

#include "runway/RunwayMode.h"

PowerUpInterface::PowerUpInterface(RunwayMode* runway) : runway_(runway) {}
