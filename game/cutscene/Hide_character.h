// Takes a character and its balloons off the stage at once.
#pragma once

#include <cstdint>
#include <string>

#include "game/cutscene/CutsceneCommand.h"

class Hide_character : public CutsceneCommand {
 public:
  const char* GetKeywordName() const override { return "Hide_character"; }
  bool Execute() override;
  void ReadXml(zs::XmlData* xml) override;

 private:
  std::wstring name_;
};
