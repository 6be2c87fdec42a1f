// Puts a character on the stage in a slot, replacing one of the same name and the one in
// that slot.
#pragma once

#include <cstdint>
#include <string>

#include "game/cutscene/CutsceneCommand.h"

class Character : public CutsceneCommand {
 public:
  const char* GetKeywordName() const override { return "Character"; }
  bool Execute() override;
  void ReadXml(zs::XmlData* xml) override;
  bool IsSkippable() override { return true; }
 private:
  std::wstring name_, emotion_;
  int slot_ = 0, invert_ = 0;
};
