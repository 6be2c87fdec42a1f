/*
 * Sets the show's services and the game's item factory around the script fixture, runs labels of
 * the show's script file on the root, and counts matching log lines written after the test's
 * marker.
 */
#include "tests/scoring/show/ShowFixture.h"

#include <list>

#include "game/GameServices.h"
#include "scoring/show/ScoringShowServices.h"
#include "shell/system/Log.h"

namespace showtest {

void ShowTest::SetUp() {
  ScriptTest::SetUp();
  InstallScoringShowServices();
  // Items named in the show's script labels are built by the game's factory that this fixture
  // holds.
  zs::SetItemFactory(&gameItems_);
}

void ShowTest::TearDown() {
  ScriptTest::TearDown();
  InstallGameServices({});
}

void ShowTest::BuildScreen(const std::wstring& label) {
  root_->RunScript(L"xml/scripts/ScoringMode2.xml:" + label, std::wstring());
}

void ShowTest::WriteShowScripts(const std::string& labels) {
  WriteFile("xml/scripts/ScoringMode2.xml", "<ScoringMode2>" + labels + "</ScoringMode2>");
}

int ShowTest::CountLogged(const std::wstring& text) const {
  int count = 0;
  bool mine = false;
  const std::list<std::wstring>& lines = zs::LockLogLines();
  for (const std::wstring& line : lines) {
    // Lines before the marker belong to earlier tests; if the marker has rolled out of the kept
    // lines, nothing counts and the result is zero.
    if (line == marker_) mine = true;
    if (mine && line.find(text) != std::wstring::npos) ++count;
  }
  // The lock taken above is released before returning.
  zs::UnlockLogLines();
  return count;
}

}  // namespace showtest
