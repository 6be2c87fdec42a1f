#include "runway/powerups/DazzlePowerUp.h"

#include "runway/RunwayMode.h"

void DazzlePowerUp::Use() {
  if (RunwayMode* runway = RunwayMode::GetCurrent()) runway->Dazzle();
}
