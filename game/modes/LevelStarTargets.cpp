/*
 * Reads the profile's current stage and level, looks up that level's data, and fills the targets
 * from it. An absent profile or level returns the defaults untouched.
 */
#include "game/modes/LevelStarTargets.h"

#include <algorithm>

#include "data/TResourceHandle.h"
#include "game/Velas3.h"
#include "game/Velas3Script.h"
#include "levels/player/PlayerProfile.h"
#include "levels/stages/RunwayLevelData.h"
#include "levels/stages/StageList.h"

LevelStarTargets LevelStarTargets::ForCurrentLevel() {
  LevelStarTargets targets;
  const Velas3Script* script = GetGameScript();
  const PlayerProfile* profile = script ? script->GetProfile() : nullptr;
  if (!profile) return targets;
  const TResourceHandle<RunwayLevelData> level{istring(GetLevelName(profile->curStage, profile->curLevel))};
  if (!level) return targets;
  targets.levelDefined = true;
  // A level with fewer star points keeps the default for the stars it does not name.
  for (int i = 0; i < 3; ++i) {
    // Slot i takes star point i + 2. With four star points, slots 0 and 1 come from points 2 and
    // 3, and slot 2 keeps 5555.
    if (static_cast<size_t>(i + 2) < level->levelStarPoints.size()) targets.thresholds[i] = level->LevelStarThreshold(i + 2);
  }
  // A best score worth fewer than three stars still shows three star items.
  targets.shown = std::max(3, level->StarsForLevelScore(profile->GetLevelScore(profile->curStage, profile->curLevel)));
  targets.editor = level->editor;
  return targets;
}
