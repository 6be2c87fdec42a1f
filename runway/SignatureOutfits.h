// The level's three signature outfits: each a record of the outfit and the gender it is for,
// shown on mannequins beside the racks until a model wearing it is scored.
#pragma once

#include <array>
#include <cstdint>

#include "data/istring.h"
#include "levels/ModelRecord.h"
#include "runway/RunwayManagerEvent.h"
#include "shell/Point.h"

namespace zs {
class Item;
}

class SignatureOutfits : public RunwayManagerEvent {
 public:
  static constexpr int kCount = 3;

  // Level start: every entry empty, nothing shown.
  void Reset();
  void AttachTo(zs::Item* content);
  // Takes nothing.
  bool HandleEvent(int32_t kind, zs::Point point) override;
  bool AnyMannequinVisible() const;
  // After every change of the main and one-piece racks: the mannequin pieces' looks follow what
  // hangs there.
  void RefreshRackPieces();

  // Outside 0 to 2: an empty record, the empty gender.
  ModelRecord GetRecord(int index) const;
  istring GetGender(int index) const;

 private:
  std::array<ModelRecord, kCount> records_;
  std::array<istring, kCount> genders_;
};
