/*
 * Registers each cutscene command class with the script command factory under its keyword. One
 * factory function template is instantiated per class.
 */
#include "game/cutscene/CutsceneCommands.h"

#include "framework/scripts/ScriptCommandFactory.h"
#include "game/cutscene/Character.h"
#include "game/cutscene/Delay.h"
#include "game/cutscene/Hide_character.h"
#include "game/cutscene/Move_character.h"
#include "game/cutscene/Say.h"
#include "game/cutscene/Scene_background.h"
#include "game/cutscene/Set_emotion.h"
#include "game/cutscene/Smart_Pause.h"

namespace {

// Each instantiation is a plain function with no captures. That gives the factory one function
// pointer per keyword, and each call makes a fresh command.
template <class Command>
zs::ScriptCommand* Make() {
  return new Command();
}

}  // namespace

void RegisterCutsceneCommands() {
  // Each keyword here matches the string the class returns from GetKeywordName.
  zs::RegisterScriptCommand(L"Delay", &Make<Delay>);
  zs::RegisterScriptCommand(L"Smart_Pause", &Make<Smart_Pause>);
  zs::RegisterScriptCommand(L"Character", &Make<Character>);
  zs::RegisterScriptCommand(L"Set_emotion", &Make<Set_emotion>);
  zs::RegisterScriptCommand(L"Move_character", &Make<Move_character>);
  zs::RegisterScriptCommand(L"Say", &Make<Say>);
  zs::RegisterScriptCommand(L"Scene_background", &Make<Scene_background>);
  zs::RegisterScriptCommand(L"Hide_character", &Make<Hide_character>);
}
