// Shows a picture behind the characters.
#pragma once

#include <cstdint>
#include <string>

#include "game/cutscene/CutsceneCommand.h"

class Scene_background : public CutsceneCommand {
 public:
  const char* GetKeywordName() const override { return "Scene_background"; }
  bool Execute() override;
  void ReadXml(zs::XmlData* xml) override;
  // Marked skippable, as the Character command is.
  bool IsSkippable() override { return true; }
 private:
  // A path that does not load leaves the current background in place.
  std::wstring image_;
};
