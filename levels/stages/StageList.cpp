/*
 * Keeps the process-wide stage list and resolves stage and level numbers to names through it and
 * the stage resources.
 */
#include "levels/stages/StageList.h"

#include "data/TResourceHandle.h"
#include "levels/stages/LevelStage.h"

StageList& GetStageList() {
  static StageList* list = new StageList();
  return *list;
}

std::wstring GetStageName(int stage) {
  const std::vector<std::wstring>& names = GetStageList().names;
  if (stage < 0 || static_cast<size_t>(stage) >= names.size()) return {};
  return names[static_cast<size_t>(stage)];
}

std::wstring GetLevelName(int stage, int level) {
  // An out-of-range stage gives the empty name, which the handle resolves like any other name; the
  // result is empty when no stage is found.
  const TResourceHandle<LevelStage> handle{istring(GetStageName(stage))};
  return handle ? handle->GetLevelName(level) : std::wstring();
}
