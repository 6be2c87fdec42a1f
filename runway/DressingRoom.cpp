#include "runway/DressingRoom.h"

void DressingRoom::Setup(int index, int x, int y) {
  index_ = index;
  place_ = zs::Point{x, y};
}

void DressingRoom::AttachTo(zs::Item*) {}

void DressingRoom::StoreStyleEntry(const StyleEntry& entry) { entry_ = entry; }

void DressingRoom::SetStyleEntry(const StyleEntry& entry) { entry_ = entry; }

std::wstring DressingRoom::GetStyleName() const { return entry_.style.GetText(); }

bool DressingRoom::HandleEvent(int32_t, zs::Point) { return false; }

void DressingRoom::StopModelAnimations() {}

void DressingRoom::StartHurryFlash() {}

void DressingRoom::EndHurryFlash() {}

void DressingRoom::StartDazzle() {}

void DressingRoom::EndDazzle() {}
