#include "runway/ClosetRack.h"

void ClosetRack::Reset() { open_ = false; }

void ClosetRack::ToggleCloset() { open_ = !open_; }

void ClosetRack::UpdateReminder() {}

bool ClosetRack::HandleEvent(int32_t, zs::Point) { return false; }
