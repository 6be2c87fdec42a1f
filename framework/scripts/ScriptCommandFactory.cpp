/*
 * Keeps the keyword-to-creator table in a function-local static behind one mutex, storing keys
 * lowercased so lookups ignore case.
 */
#include "framework/scripts/ScriptCommandFactory.h"

#include <map>
#include <mutex>

#include "shell/system/TextConvert.h"

namespace zs {

namespace {

std::mutex gTableLock;

std::map<std::wstring, ScriptCommandCreator>& Table() {
  static std::map<std::wstring, ScriptCommandCreator> table;
  return table;
}

}  // namespace

void RegisterScriptCommand(const std::wstring& keyword, ScriptCommandCreator creator) {
  std::lock_guard<std::mutex> guard(gTableLock);
  // Registering a keyword again replaces its creator, and "Wait" and "wait" share one entry.
  Table()[ToLowerText(keyword)] = creator;
}

void ClearScriptCommands() {
  std::lock_guard<std::mutex> guard(gTableLock);
  Table().clear();
}

ScriptCommand* CreateScriptCommand(const std::wstring& elementName) {
  ScriptCommandCreator creator = nullptr;
  {
    std::lock_guard<std::mutex> guard(gTableLock);
    auto it = Table().find(ToLowerText(elementName));
    if (it != Table().end()) creator = it->second;
  }
  // The creator is called after the lock is released, so it may itself register or create commands
  // without deadlocking.
  return creator ? creator() : nullptr;
}

}  // namespace zs
