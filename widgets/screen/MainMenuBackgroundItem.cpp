/*
 * Runs the value of "transitionScript" as a script; other properties go to Actor.
 */
#include "widgets/screen/MainMenuBackgroundItem.h"

namespace zs {

bool MainMenuBackgroundItem::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name == L"transitionScript") {
    RunScript(value, std::wstring());
    return true;
  }
  return Actor::SetProperty(name, value);
}

}  // namespace zs
