/*
 * Every member does nothing, and HandleEvent takes no event.
 */
#include "runway/MouseDrugger.h"

void MouseDrugger::Setup() {}

void MouseDrugger::AttachTo(zs::Item*) {}

bool MouseDrugger::HandleEvent(int32_t, zs::Point) { return false; }

void MouseDrugger::CancelDrag() {}
