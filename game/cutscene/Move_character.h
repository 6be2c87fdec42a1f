// Walks a character to another slot over "duration" ms, its balloons with it; the
// character standing there leaves at once.
#pragma once

#include <cstdint>
#include <string>

#include "game/cutscene/CutsceneCommand.h"

class Move_character : public CutsceneCommand {
 public:
  const char* GetKeywordName() const override { return "Move_character"; }
  bool Execute() override;
  void ReadXml(zs::XmlData* xml) override;

 private:
  std::wstring name_;
  int toSlot_ = 0, duration_ = 0;
};
