/*
 * Holds the single live-runway pointer and strips gender prefixes from style names.
 */
#include "game/RunwayAccess.h"

namespace {

// Set and cleared on the main thread only.
RunwayAccess* gCurrentRunway = nullptr;

}  // namespace

RunwayAccess* GetRunwayMode() { return gCurrentRunway; }

void SetCurrentRunway(RunwayAccess* runway) { gCurrentRunway = runway; }

// A runway going after a newer one took the pointer leaves it alone.
void ClearCurrentRunway(const RunwayAccess* runway) {
  if (gCurrentRunway == runway) gCurrentRunway = nullptr;
}

// Example: "Female Boho" gives "Boho"; "female Boho" stays whole.
std::wstring StripStyleGenderPrefix(const std::wstring& style) {
  static const std::wstring kFemale = L"Female ";
  static const std::wstring kMale = L"Male ";
  if (style.compare(0, kFemale.size(), kFemale) == 0) return style.substr(kFemale.size());
  if (style.compare(0, kMale.size(), kMale) == 0) return style.substr(kMale.size());
  return style;
}
