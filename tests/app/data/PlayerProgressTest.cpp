// The player's progress across two runs of the real game on one user folder: clicks of the demo
// button raise the best score of the first level, the game saves it when it quits, and the next
// run shows that score and its stars.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "levels/player/PlayerProfile.h"
#include "tests/app/GameRunFixture.h"
#include "tests/app/demo/MinimalGame.h"
#include "framework/RootItem.h"
#include "platform/window/InputInjection.h"
#include "render/Display.h"
#include "shell/ApplicationWin32.h"
#include "widgets/text/Label.h"

namespace {

namespace fs = std::filesystem;

// The demo button's middle (its script puts it at 480,330, 120 by 40).
constexpr int kButtonX = 540, kButtonY = 350;

// The demo game with a hook after each update, frames counted from the one that first shows the
// loaded catalogue (and with it the player's progress); a run that never gets there ends after
// a while.
class ProgressGame : public MinimalGame {
 public:
  std::function<void(ProgressGame&, int)> onFrame = [](ProgressGame&, int) {};
  int frame = 0;
  int waited = 0;

  void Update() override {
    MinimalGame::Update();
    if (IsCatalogShown()) {
      onFrame(*this, ++frame);
    } else if (++waited > 3000) {
      zs::GetApplication()->PostQuit();
    }
  }
  void Release() override {}

  std::wstring ProgressLine() {
    auto* label = dynamic_cast<zs::Label*>(GetRoot()->FindItem(kProgressLabel));
    return label ? label->GetText() : L"(no line)";
  }
};

void ClickButton() {
  const HWND window = zs::GetApplication()->GetDisplay()->GetWindow();
  winlayer::InjectMouseMove(window, kButtonX, kButtonY);
  winlayer::InjectMouseButton(window, 1, true, kButtonX, kButtonY);
  winlayer::InjectMouseButton(window, 1, false, kButtonX, kButtonY);
}

using PlayerProgress = zs::apptest::GameRun;

TEST_F(PlayerProgress, TheBestScoreOfAClickedRunShowsInTheNext) {
  std::wstring firstLine, clickedLine;
  {
    ProgressGame game;
    game.SkipSplash();
    game.onFrame = [&](ProgressGame& g, int frame) {
      if (frame == 2) firstLine = g.ProgressLine();
      if (frame == 3 || frame == 5) ClickButton();
      if (frame == 8) {
        clickedLine = g.ProgressLine();
        zs::GetApplication()->PostQuit();
      }
    };
    zs::GetApplication()->Run(&game, 1);
    ASSERT_GE(game.frame, 8) << "the catalogue never loaded";
    EXPECT_EQ(game.GetProfile(), nullptr) << "the profile goes with the game";
    EXPECT_EQ(GetCurrentProfile(), nullptr);
  }
  EXPECT_EQ(firstLine, L"Demo - no score yet for 1 1");
  EXPECT_EQ(clickedLine, L"Demo - best score of 1 1: 600, 2 stars");

  const fs::path folder = UserFile("");
  const std::string progress = ReadText(folder / "saves" / "Demo_player_data.xml");
  EXPECT_NE(progress.find("<levelScores0_0>600</levelScores0_0>"), std::string::npos) << progress;
  EXPECT_NE(ReadText(folder / "players.xml").find("name=\"Demo\""), std::string::npos);

  std::wstring secondLine;
  int secondScore = -1;
  {
    ProgressGame game;
    game.SkipSplash();
    game.onFrame = [&](ProgressGame& g, int frame) {
      if (frame != 2) return;
      secondLine = g.ProgressLine();
      secondScore = g.GetProfile() ? g.GetProfile()->GetLevelScore(0, 0) : -1;
      zs::GetApplication()->PostQuit();
    };
    zs::GetApplication()->Run(&game, 1);
  }
  EXPECT_EQ(secondScore, 600);
  EXPECT_EQ(secondLine, L"Demo - best score of 1 1: 600, 2 stars");
}

}  // namespace
