/*
 * Keeps a record and a gender for each of the kCount signature outfit slots; Reset empties both
 * arrays together, and each slot is read by its index.
 */
#include "runway/SignatureOutfits.h"

void SignatureOutfits::Reset() {
  records_ = {};
  genders_ = {};
}

void SignatureOutfits::AttachTo(zs::Item*) {}

bool SignatureOutfits::HandleEvent(int32_t, zs::Point) { return false; }

bool SignatureOutfits::AnyMannequinVisible() const { return false; }

// RUNWAY-SIGNATURE: the mannequin pieces take the look of the garments on the racks.
void SignatureOutfits::RefreshRackPieces() {}

ModelRecord SignatureOutfits::GetRecord(int index) const {
  // A negative or too-large index gives a default record instead of reading past the array.
  if (index < 0 || index >= kCount) return ModelRecord();
  return records_[static_cast<size_t>(index)];
}

istring SignatureOutfits::GetGender(int index) const {
  if (index < 0 || index >= kCount) return istring();
  return genders_[static_cast<size_t>(index)];
}
