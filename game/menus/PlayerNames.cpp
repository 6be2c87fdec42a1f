/*
 * Lowers the whole name, then raises its first letter separately.
 */
#include "game/menus/PlayerNames.h"

#include "shell/system/TextConvert.h"

void NormalizePlayerName(std::wstring& name) {
  if (name.empty()) return;
  name = zs::ToLowerText(name);
  name[0] = zs::ToUpperText(name.substr(0, 1))[0];
}
