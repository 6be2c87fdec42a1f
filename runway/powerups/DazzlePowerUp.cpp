/*
 * Forwards Use to the runway's Dazzle while the runway exists.
 */
#include "runway/powerups/DazzlePowerUp.h"

#include "runway/RunwayMode.h"

void DazzlePowerUp::Use() {
  if (RunwayMode* runway = Runway()) runway->Dazzle();
}
