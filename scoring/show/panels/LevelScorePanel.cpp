/*
 * Sets the level name from "level" or "_Level", then passes every property on to the counting
 * base.
 */
#include "scoring/show/panels/LevelScorePanel.h"

LevelScorePanel::LevelScorePanel() { SetName(L"LevelScorePanel"); }

bool LevelScorePanel::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name == L"level" || name == L"_Level") SetLevel(value);
  return AnimatedScoreDisplayPanel::SetProperty(name, value);
}
