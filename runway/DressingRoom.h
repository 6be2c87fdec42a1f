// One dressing room of the runway: the style entry it holds, the model it brings in and dresses,
// and its send button.
#pragma once

#include <cstdint>
#include <string>

#include "levels/StyleEntry.h"
#include "runway/RunwayManagerEvent.h"
#include "shell/Point.h"

namespace zs {
class Item;
}

class DressingRoom : public RunwayManagerEvent {
 public:
  // Builds the room's stage pieces at its place.
  void Setup(int index, int x, int y);
  void AttachTo(zs::Item* parent);
  // Copies the entry's fields and nothing else.
  void StoreStyleEntry(const StyleEntry& entry);
  // Gives the room a new entry and brings its model in.
  void SetStyleEntry(const StyleEntry& entry);
  bool IsOccupied() const { return !entry_.style.empty(); }
  bool IsReady() const { return false; }
  // Empty when unoccupied.
  std::wstring GetStyleName() const;
  const StyleEntry& GetStyleEntry() const { return entry_; }
  bool HandleEvent(int32_t kind, zs::Point point) override;
  void StopModelAnimations();
  void StartHurryFlash();
  void EndHurryFlash();
  void StartDazzle();
  void EndDazzle();

 private:
  int index_ = -1;
  zs::Point place_;
  StyleEntry entry_;
};
