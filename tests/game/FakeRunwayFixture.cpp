/*
 * Implements the hand-set runway. It makes itself the current runway while it lives, counts close
 * requests, and answers star, style and signature-outfit queries from its public fields; any
 * signature index outside 0..2 gets an empty record and gender.
 */
#include "tests/game/FakeRunwayFixture.h"

namespace modetest {

FakeRunway::FakeRunway() {
  SetName(L"FakeRunway");
  SetCurrentRunway(this);
}

FakeRunway::~FakeRunway() { ClearCurrentRunway(this); }

void FakeRunway::OnClose() {
  ++closeCalls;
  if (!endingToOutro && !modelsSent) ++closes;
}

int FakeRunway::LevelStarsForScore(int32_t value) const {
  int stars = 0;
  // Each reached threshold adds a star: with 100 to 500, a score of 460 earns four.
  for (int32_t threshold : thresholds) stars += value >= threshold ? 1 : 0;
  return stars;
}

StyleEntry FakeRunway::GetStyleEntry(int) const {
  StyleEntry entry;
  entry.gender = istring(styleGender);
  return entry;
}

ModelRecord FakeRunway::GetSignatureOutfit(int index) const {
  return index >= 0 && index < 3 ? signatures[static_cast<size_t>(index)] : ModelRecord();
}

istring FakeRunway::GetSignatureOutfitGender(int index) const {
  return istring(index >= 0 && index < 3 ? signatureGenders[static_cast<size_t>(index)] : std::wstring());
}

}  // namespace modetest
