// The main flow's loading-bar counters and the player-name rule of the menu.
#include <gtest/gtest.h>

#include <string>

#include "game/Velas3Script.h"
#include "game/menus/PlayerNames.h"

namespace {

TEST(MainFlow, TheLoadingPercentageCountsStepsAndNeverPassesTheCount) {
  Velas3Script script;
  EXPECT_EQ(script.GetLoadingPercent(), 0) << "no step count yet";
  script.SetLoadingStepCount(Velas3Script::kBootStepCount);
  for (int i = 0; i < 22; ++i) script.AdvanceLoadingStep();
  EXPECT_EQ(script.GetLoadingPercent(), 37);
  script.SetLoadingStepCount(4);
  EXPECT_EQ(script.GetLoadingPercent(), 100);
  // Lowered to the count, so one more step shows at once on a larger count.
  script.SetLoadingStepCount(8);
  script.AdvanceLoadingStep();
  EXPECT_EQ(script.GetLoadingPercent(), 62);
  EXPECT_FALSE(script.IsLoadingBarFull());
  script.ResetLoadingBar();
  EXPECT_EQ(script.GetLoadingPercent(), 0);
}

TEST(MainFlow, PlayerNamesAreLowerCaseWithACapitalFirstLetter) {
  const struct {
    std::wstring typed, shown;
  } cases[] = {
      {L"aNNa", L"Anna"}, {L"", L""}, {L"b", L"B"}, {L"MARY JO", L"Mary jo"}, {L"\u00c9LISE", L"\u00c9lise"}, {L"7up", L"7up"},
  };
  for (const auto& c : cases) {
    std::wstring name = c.typed;
    NormalizePlayerName(name);
    EXPECT_EQ(name, c.shown) << std::string(c.typed.begin(), c.typed.end());
  }
}

}  // namespace
