/*
 * Reads each default mode dimension from a named int constant, falling back to 800 or 600 with a
 * log line, so one missing constant leaves the other one intact.
 */
#include "game/GameModeSize.h"

#include "data/TResourceHandle.h"
#include "shell/system/DebugStream.h"

namespace {

constexpr zs::Point kFallbackSize{800, 600};

int ConstantOr(const wchar_t* name, int fallback) {
  const TResourceHandle<int> value{istring(name)};
  if (value) return *value;
  zs::DebugStream() << L"no constant " << name << L": game modes use " << fallback;
  return fallback;
}

}  // namespace

zs::Point GameModeDefaultSize() {
  return {ConstantOr(L"GameModeDefaultWidth", kFallbackSize.x), ConstantOr(L"GameModeDefaultHeight", kFallbackSize.y)};
}
