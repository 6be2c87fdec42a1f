/*
 * Using it hands the power-up's type and picture to the runway as pending.
 */
#include "runway/powerups/SuperModelPowerUp.h"

#include "runway/RunwayMode.h"

void SuperModelPowerUp::Use() {
  if (RunwayMode* runway = Runway()) runway->MakePowerUpPending(GetTypeId(), GetImageName());
}
