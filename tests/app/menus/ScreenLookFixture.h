// Looks at a screen of the real game as a player would, from its pixels: every text shown is
// opaque, contrasts enough with what lies behind it and fits its box; every button draws a word
// or a picture; a panel opened over another hides it. The screen is read three frames running:
// as it is, with the texts hidden (what lies behind them) and, for a panel over another, with
// the lower panel hidden. Each frame looked at is written as a picture into the folder that
// ZS_SCREENS_DIR names, when it is set (tools/screens.sh sets it).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/app/runway/LevelRoadFixture.h"

namespace zs {
class Item;
}

namespace zs::apptest {

class ScreenLook : public LevelRoad {
 protected:
  void TearDown() override;

  // The steps that look at the screen once ready() has held for a few frames running; lower is
  // the panel that the screen's top panel (upper) covers, when there is one.
  std::vector<BootStep> Look(const std::string& screen, std::function<bool()> ready,
                             const std::wstring& upper = std::wstring(), const std::wstring& lower = std::wstring());
  // The same with the covered item found as the screen is looked at (a mode under a modal one).
  std::vector<BootStep> Look(const std::string& screen, std::function<bool()> ready, const std::wstring& upper,
                             std::function<Item*()> lower);

  // While it is set, the item it gives (a mode under a modal screen, which covers it and takes its
  // clicks) is not looked at.
  std::function<Item*()> behind_;
  // Texts whose names start so are greyed by the game for what is not reached, as a disabled
  // control's words: they need the contrast of a picture (3:1), not of text.
  std::vector<std::wstring> greyedTexts_;
  // Buttons whose names start so are picture slots drawn by another art tool: not looked at.
  std::vector<std::wstring> pictureSlots_;
  // What the looks found wrong, one line each, and the screens they looked at.
  std::vector<std::string> problems_;
  std::vector<std::string> looked_;
};

}  // namespace zs::apptest
