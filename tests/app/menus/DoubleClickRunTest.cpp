// Two clicks of a leaving button in one frame, in the real game, for every page that leaves on a
// click: the page starts what comes next once, and the next page comes up and works.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "framework/RootItem.h"
#include "game/GameMode.h"
#include "game/Velas3Script.h"
#include "game/modes/ChooseStyleMode.h"
#include "game/modes/CutsceneMode.h"
#include "game/modes/LevelIntroMode.h"
#include "game/modes/LevelSelectionMode.h"
#include "studio/ClothingEditorMode.h"
#include "tests/app/runway/LevelRoadFixture.h"

namespace {

using zs::apptest::BootStep;
using zs::apptest::LevelRoad;

// Live modes under the root whose names start with the prefix (runways are numbered).
int CountModes(const zs::Item& item, const std::wstring& prefix) {
  int count = 0;
  for (zs::Item* child : item.GetChildren()) {
    if (dynamic_cast<GameMode*>(child) && child->GetName().rfind(prefix, 0) == 0 &&
        static_cast<GameMode*>(child)->GetState() != GameMode::kEnd)
      ++count;
    count += CountModes(*child, prefix);
  }
  return count;
}

int CountModes(const std::wstring& prefix) {
  zs::RootItem* root = zs::GetRootItem();
  return root ? CountModes(*root, prefix) : 0;
}

class DoubleClicks : public LevelRoad {
 protected:
  // From the main menu to the page: the map, the quote card of the first level, its scene, then
  // the scene's design button; the route stops at the page asked for.
  static std::vector<BootStep> RouteTo(const std::wstring& page) {
    std::vector<BootStep> route = {
        {"the main menu comes up", [] { return MenuIdle(); }, [] { ClickItem(L"mainmenu_play_button"); }},
    };
    const struct {
      const wchar_t* page;
      int32_t leaveWith;
    } road[] = {{LevelSelectionMode::kName, LevelSelectionMode::kPlay},
                {CutsceneMode::kName, CutsceneMode::kCloseQuoteCard},
                {LevelIntroMode::kName, LevelIntroMode::kDesign},
                {ChooseStyleMode::kName, 0}};
    for (const auto& stop : road) {
      const std::wstring name = stop.page;
      if (name == page) break;
      route.push_back({"on the way: " + std::string(name.begin(), name.end()),
                       [name] { return Interactive(name); }, [code = stop.leaveWith] { PostClick(code); }});
    }
    return route;
  }
};

TEST_F(DoubleClicks, TwoClicksInOneFrameOnALeavingButtonStartTheNextPageOnce) {
  const struct {
    const char* what;
    const wchar_t* page;
    int32_t code;
    const wchar_t* next;  // the name (prefix) of the mode the click starts
  } cases[] = {
      {"map: play", LevelSelectionMode::kName, LevelSelectionMode::kPlay, CutsceneMode::kName},
      {"quote card: close", CutsceneMode::kName, CutsceneMode::kCloseQuoteCard, LevelIntroMode::kName},
      {"newspaper: skip", CutsceneMode::kName, CutsceneMode::kSkip, LevelIntroMode::kName},
      {"newspaper: go on", CutsceneMode::kName, CutsceneMode::kGoOn, LevelIntroMode::kName},
      {"newspaper: design", CutsceneMode::kName, CutsceneMode::kDesign, ChooseStyleMode::kName},
      {"scene: design", LevelIntroMode::kName, LevelIntroMode::kDesign, ChooseStyleMode::kName},
      {"scene: go", LevelIntroMode::kName, LevelIntroMode::kGo, L"RunwayMode"},
      {"choose style: go", ChooseStyleMode::kName, ChooseStyleMode::kGo, L"RunwayMode"},
      {"choose style: a level style", ChooseStyleMode::kName, ChooseStyleMode::kLevelStyle, ClothingEditorMode::kName},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MakePlayer("Lea");
    int most = 0;
    int framesAfter = -1;
    std::vector<BootStep> steps = RouteTo(c.page);
    const std::wstring page = c.page, next = c.next;
    steps.push_back({"the page takes clicks", [page] { return Interactive(page); },
                     [&, code = c.code] {
                       PostClick(code);
                       PostClick(code);
                       framesAfter = 0;
                     }});
    // Long enough for every click of the frame to have been handled and the next page to load.
    steps.push_back({"the next page comes up", [next] { return CountModes(next) > 0; }, [] {}});
    steps.push_back({"a while later", [&] { return framesAfter >= 60; }, [] {}});
    const bool ran = RunSteps(steps, [&](int) {
      if (framesAfter < 0) return;
      ++framesAfter;
      most = std::max(most, CountModes(next));
    });
    EXPECT_TRUE(ran) << failedStep_;
    EXPECT_EQ(most, 1) << "pages started by the two clicks";
    failedStep_.clear();
  }
}

// The map's back button: once back at the main menu, the menu takes clicks, with no second
// main-menu entry queued behind it.
TEST_F(DoubleClicks, TwoClicksOnTheMapsBackButtonReturnToTheMenuOnce) {
  MakePlayer("Lea");
  int menuEntries = 0;
  int32_t last = -1;
  std::vector<BootStep> steps = RouteTo(LevelSelectionMode::kName);
  steps.push_back({"the map takes clicks", [] { return Interactive(LevelSelectionMode::kName); },
                   [] {
                     PostClick(LevelSelectionMode::kBack);
                     PostClick(LevelSelectionMode::kBack);
                   }});
  steps.push_back({"back at the main menu, the map gone",
                   [] { return MenuIdle() && !Mode(LevelSelectionMode::kName); }, [] {}});
  steps.push_back({"the play button works", [] { return MenuIdle(); }, [] { ClickItem(L"mainmenu_play_button"); }});
  steps.push_back({"the map comes up again", [] { return Interactive(LevelSelectionMode::kName); }, [] {}});
  const bool ran = RunSteps(steps, [&](int) {
    const int32_t state = Script() ? Script()->GetState() : -1;
    if (state == Velas3Script::kMainMenu && last != Velas3Script::kMainMenu) ++menuEntries;
    last = state;
  });
  ASSERT_TRUE(ran) << failedStep_;
  EXPECT_EQ(menuEntries, 2) << "the boot's and the back button's";
}

}  // namespace
