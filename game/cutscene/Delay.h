// Holds the scene for "time" ms of the runner's clock.
#pragma once

#include <cstdint>
#include <string>

#include "game/cutscene/CutsceneCommand.h"

class Delay : public CutsceneCommand {
 public:
  const char* GetKeywordName() const override { return "Delay"; }
  bool Execute() override;
  void ReadXml(zs::XmlData* xml) override;

 private:
  int32_t time_ = 0;
  int32_t start_ = 0;
  bool started_ = false;
};
