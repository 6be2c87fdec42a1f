#include "runway/powerups/SwapStylePowerUp.h"

#include "runway/RunwayMode.h"

void SwapStylePowerUp::Use() {
  if (RunwayMode* runway = RunwayMode::GetCurrent()) runway->MakePowerUpPending(GetTypeId(), GetImageName());
}
