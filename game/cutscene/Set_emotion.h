// Changes a character's expression.
#pragma once

#include <cstdint>
#include <string>

#include "game/cutscene/CutsceneCommand.h"

class Set_emotion : public CutsceneCommand {
 public:
  const char* GetKeywordName() const override { return "Set_emotion"; }
  bool Execute() override;
  void ReadXml(zs::XmlData* xml) override;

 private:
  // Unlike the Character command, an empty emotion is still assigned before the picture reloads.
  std::wstring name_, emotion_;
};
