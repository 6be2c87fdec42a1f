// Base of the cutscene's script commands: the stage and the clock they act on, reached through
// the command's script and its runner.
#pragma once

#include <cstdint>
#include <string>

#include "framework/scripts/ScriptCommand.h"

class CutsceneStage;

namespace zs {
class XmlData;
}

class CutsceneCommand : public zs::ScriptCommand {
 public:
  // The keyword the command is registered under.
  virtual const char* GetKeywordName() const = 0;

 protected:
  // Null when the command runs outside a cutscene's runner.
  CutsceneStage* Stage() const;
  // The runner's clock in ms, so pausing the scene's clock pauses the waits.
  int32_t Now() const;
  static std::wstring Text(zs::XmlData* xml, const wchar_t* name);
  static int Int(zs::XmlData* xml, const wchar_t* name);
  // CSBubble::FadeOut on every bubble of every character on the stage.
  void FadeAllBubbles() const;
};
