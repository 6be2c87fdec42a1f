// The show's actors on the framework tests' live root and hand-moved clock, with a resource
// manager over a private game folder in which each test writes the show's script file, and the
// game's item factory with the show's items installed.
#pragma once

#include <cstdint>
#include <string>

#include "game/Velas3ItemFactory.h"
#include "tests/framework/ScriptFixture.h"

namespace showtest {

class ShowTest : public zs::itemtest::ScriptTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes "xml/scripts/ScoringMode2.xml" with the given labels inside its root element (once per
  // test: the resource manager keeps the file it read).
  void WriteShowScripts(const std::string& labels);
  // Runs the label of the show's script file on the root: its items become the root's.
  void BuildScreen(const std::wstring& label);
  // Adds the item under the root, which owns it.
  template <class T>
  T* Add(T* item) {
    root_->AddChild(item);
    root_->AddOwnedItem(item);
    return item;
  }
  // One frame of the root at the time; the clock only moves when the test says so.
  void Frame(uint32_t ms) { CycleAt(ms); }
  // How many lines logged since the test began contain the text.
  int CountLogged(const std::wstring& text) const;

 private:
  Velas3ItemFactory gameItems_;
};

}  // namespace showtest
