#include "runway/powerups/SuperModelPowerUp.h"

#include "runway/RunwayMode.h"

void SuperModelPowerUp::Use() {
  if (RunwayMode* runway = RunwayMode::GetCurrent()) runway->MakePowerUpPending(GetTypeId(), GetImageName());
}
