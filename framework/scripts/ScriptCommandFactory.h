// The process-wide table of command-script keywords and the creators of their commands, which
// the game fills. Keywords are matched without regard to case.
#pragma once

#include <string>

namespace zs {

class ScriptCommand;

using ScriptCommandCreator = ScriptCommand* (*)();

void RegisterScriptCommand(const std::wstring& keyword, ScriptCommandCreator creator);
void ClearScriptCommands();
// A new command for the element name, owned by the caller; null for a name not in the table.
ScriptCommand* CreateScriptCommand(const std::wstring& elementName);

}  // namespace zs
