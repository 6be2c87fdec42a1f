/*
 * Entry points that the runway mode calls on the racks; HandleEvent here never takes an event.
 */
#include "runway/Racks.h"

void Racks::Init() {}

void Racks::AttachTo(zs::Item*) {}

bool Racks::HandleEvent(int32_t, zs::Point) { return false; }

void Racks::ResetItemLooks() {}

void Racks::SetItemsVisible(int, bool) {}
