/*
 * Holds the helpers shared by every cutscene command. The stage and the clock are reached from the
 * command's script through the manager that runs it. XML attributes are read with empty or zero
 * defaults. Every balloon on the stage can be faded in one call.
 */
#include "game/cutscene/CutsceneCommand.h"

#include "framework/resources/XmlData.h"
#include "framework/scripts/Script.h"
#include "game/cutscene/CSBubble.h"
#include "game/cutscene/CSCharacter.h"
#include "game/cutscene/CutsceneScriptManager.h"
#include "game/cutscene/CutsceneStage.h"

namespace {

// Gives null when the command has no script, or when the script's manager is not a cutscene
// runner, since dynamic_cast rejects other manager types.
CutsceneScriptManager* Runner(const zs::ScriptCommand& command) {
  zs::Script* script = command.GetScript();
  return script ? dynamic_cast<CutsceneScriptManager*>(script->GetManager()) : nullptr;
}

}  // namespace

CutsceneStage* CutsceneCommand::Stage() const {
  CutsceneScriptManager* runner = Runner(*this);
  return runner ? runner->GetStage() : nullptr;
}

int32_t CutsceneCommand::Now() const {
  zs::Script* script = GetScript();
  zs::ScriptManager* runner = script ? script->GetManager() : nullptr;
  // Without a script or a manager the clock reads 0.
  return runner ? runner->GetTicks() : 0;
}

std::wstring CutsceneCommand::Text(zs::XmlData* xml, const wchar_t* name) {
  std::wstring value;
  // A null xml, or a missing attribute, leaves the empty default.
  if (xml) xml->GetString(name, value, std::wstring());
  return value;
}

int CutsceneCommand::Int(zs::XmlData* xml, const wchar_t* name) {
  int value = 0;
  // A null xml, or a missing attribute, gives 0.
  if (xml) xml->GetInt(name, value, 0);
  return value;
}

void CutsceneCommand::FadeAllBubbles() const {
  CutsceneStage* stage = Stage();
  if (!stage) return;
  // Walks slots 0 to kSlots - 1 rather than the container's children, so only characters standing
  // at a valid slot have their balloons faded.
  for (int slot = 0; slot < CutsceneStage::kSlots; ++slot) {
    CSCharacter* character = stage->FindCharacterAtSlot(slot);
    if (!character) continue;
    for (int i = 0; i < CSCharacter::kBubbles; ++i) {
      if (CSBubble* bubble = character->FindBubble(i)) bubble->FadeOut();
    }
  }
}
