// Gives a character a talk or thought balloon (an empty text clears it) and brings it to the
// front.
#pragma once

#include <cstdint>
#include <string>

#include "game/cutscene/CutsceneCommand.h"

class Say : public CutsceneCommand {
 public:
  const char* GetKeywordName() const override { return "Say"; }
  bool Execute() override;
  void ReadXml(zs::XmlData* xml) override;

 private:
  std::wstring name_, text_;
  int bubble_ = 0, height_ = 0, width_ = 0, mouth_ = 0, thought_ = 0;
};
