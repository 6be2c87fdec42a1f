/*
 * Re-centres the rotation point each frame, before the text block cycles.
 */
#include "scoring/show/labels/ScoringLabel.h"

void ScoringLabel::Cycle() {
  SetRotationPoint(zs::Point(GetWidth() / 2, GetHeight() / 2));
  TextBlock::Cycle();
}
