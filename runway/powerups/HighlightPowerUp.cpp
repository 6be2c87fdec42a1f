/*
 * Switches the runway's pointer handler into highlight mode, with this power-up's picture as the
 * cursor.
 */
#include "runway/powerups/HighlightPowerUp.h"

#include "runway/RunwayMode.h"

void HighlightPowerUp::Use() {
  RunwayMode* runway = Runway();
  if (!runway) return;
  MouseDrugger& drag = runway->GetMouseDrugger();
  drag.SetHighlightMode(true);
  drag.SetCursorImage(GetImageName());
}
