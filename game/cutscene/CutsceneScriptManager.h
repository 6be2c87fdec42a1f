// The runner of a cutscene's command script: a script runner that knows the stage its commands
// act on.
#pragma once

#include "framework/scripts/ScriptManager.h"

class CutsceneStage;

class CutsceneScriptManager : public zs::ScriptManager {
 public:
  explicit CutsceneScriptManager(CutsceneStage* stage) : stage_(stage) {}
  CutsceneStage* GetStage() const { return stage_; }

 private:
  CutsceneStage* stage_;
};
