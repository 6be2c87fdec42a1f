// The real game with the runway installed as the program installs it, and what the tests that play
// a level's runway share: starting the level straight from the main menu, reading its style cards,
// and the places of its rack slots and rooms on the screen.
#pragma once

#include <string>

#include "data/istring.h"
#include "shell/geometry/Point.h"
#include "tests/app/boot/BootFixture.h"

class DressingRoom;

namespace zs::apptest {

class RunwayGame : public BootRun {
 protected:
  void SetUp() override;

  // The main menu gives way to the runway on the current player's stage and level; with no tips,
  // no tutorial tip comes up over the level (they would hold the clock).
  static void StartRunwayAt(int stage, int level, bool noTips);
  // The runway has loaded and plays.
  static bool RunwayPlays();
  // The small loading screen's closing script has run.
  static bool SmallLoadingGone();
  // The level's style cards, which come up over the runway as it starts, are clicked through one
  // by one: true once the runway has none queued or up.
  static bool StyleCardsRead();
  // The step that reads every style card until play goes on.
  static BootStep EveryStyleCardRead();
  static std::wstring TimerText();

  static DressingRoom& Room(int room);
  // The centre of a main-rack slot on the screen.
  static Point SlotPoint(int slot) { return {slot * 59 + 30, 540}; }
  // Where a garment is dropped on the room's model.
  static Point RoomPoint(int room);
  // Hangs the demo's own garment of the type for the gender on the main-rack slot, over what
  // hangs there: for a room the deal left no garment of a kind it needs. Returns the slot.
  static int HangDemoGarment(int slot, const istring& gender, int type);
  // Hangs the named garment of the catalogue on the main-rack slot, over what hangs there.
  static int HangGarment(int slot, const wchar_t* garment);
};

}  // namespace zs::apptest
