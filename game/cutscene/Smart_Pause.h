// Holds the scene until every balloon has been read, then fades them out; a space key or a
// button release hurries it.
#pragma once

#include <cstdint>
#include <string>

#include "game/cutscene/CutsceneCommand.h"

class Smart_Pause : public CutsceneCommand {
 public:
  const char* GetKeywordName() const override { return "Smart_Pause"; }
  bool Execute() override;
  void ReadXml(zs::XmlData* xml) override;
  bool HandleEvent(zs::Event& event) override;
 private:
  int32_t deadline_ = 0;
  bool hasDeadline_ = false;
};
