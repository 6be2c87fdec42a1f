/*
 * Keeps the list of held power-up types; Reset empties that list when a level starts.
 */
#include "runway/PowerUpSlots.h"

void PowerUpSlots::Reset() { held_.clear(); }

void PowerUpSlots::AttachTo(zs::Item*) {}

void PowerUpSlots::Add(int) {}

void PowerUpSlots::Use(int) {}
