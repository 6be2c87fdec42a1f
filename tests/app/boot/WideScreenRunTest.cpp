// The game full screen on a 16:9 screen of a virtual X server, seen as that server shows it: the
// 4:3 picture keeps its shape between black bars, the pointer reaches the game at the points the
// screen shows, and F5 gives back an 800 x 600 window.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "VirtualScreenFixture.h"
#include "framework/RootItem.h"
#include "game/Velas3.h"
#include "game/Velas3Script.h"
#include "platform/window/InputInjection.h"
#include "platform/window/WinUser.h"
#include "render/Display.h"
#include "shell/ApplicationWin32.h"
#include "shell/Event.h"
#include "shell/geometry/Point.h"
#include "shell/geometry/Rect.h"
#include "tests/app/GameRunFixture.h"
#include "tests/app/ObservedGame.h"
#include "tests/support/OwnedChild.h"
#include "widgets/screen/ColorRect.h"

namespace {

constexpr UINT kF5 = 0x3F;  // set-1 scan code
constexpr int kScreenWidth = 1280, kScreenHeight = 720;
// The 800 x 600 picture scaled by 720 / 600 into 960 x 720, 160 pixels from either side.
constexpr double kScale = 1.2;
constexpr int kBar = 160;

// Marks of known shape shown over the game's own screen: a square, and strips along the
// picture's left and right edges, from top to bottom.
constexpr zs::Rect kSquare(100, 100, 200, 200);
constexpr zs::Rect kLeftStrip(0, 0, 10, 600);
constexpr zs::Rect kRightStrip(790, 0, 10, 600);
constexpr uint32_t kSquareColour = 0x00FF00, kStripColour = 0xFF00FF;

void AddMark(zs::Item* root, const std::wstring& name, const zs::Rect& at, uint32_t rgb) {
  auto* mark = zs::test::AddOwnedChild<zs::ColorRect>(root, name);
  mark->SetPosition(zs::Point(at.x, at.y));
  mark->SetSize(zs::Point(at.width, at.height));
  mark->SetColor(zs::Color(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF, 255));
}

class MarkedGame : public zs::apptest::ObservedGame<Velas3> {
 public:
  void HandleEvent(const zs::Event& event) override {
    if (event.GetEventType() == zs::kEventMouseMotion)
      motions.emplace_back(static_cast<int>(event.GetEventInt(zs::kPropMouseX)),
                           static_cast<int>(event.GetEventInt(zs::kPropMouseY)));
    ObservedGame::HandleEvent(event);
  }
  std::vector<std::pair<int, int>> motions;  // logical positions of the pointer's moves
};

HWND GameWindow() { return zs::GetApplication()->GetDisplay()->GetWindow(); }

// Each channel within the linear filter's blur of the expected one.
bool Near(uint32_t rgb, uint32_t expected) {
  for (int shift : {0, 8, 16}) {
    const int a = (rgb >> shift) & 0xFF, b = (expected >> shift) & 0xFF;
    if (a - b > 24 || b - a > 24) return false;
  }
  return true;
}

// The run of a colour through a point, along a row (dx 1) or a column (dy 1): first and last.
std::pair<int, int> RunThrough(const zs::apptest::ScreenPicture& picture, int x, int y, int dx, int dy,
                               uint32_t colour) {
  auto inside = [&](int px, int py) {
    return px >= 0 && py >= 0 && px < picture.width && py < picture.height && Near(picture.At(px, py), colour);
  };
  if (!inside(x, y)) return {-1, -1};
  int back = 0, ahead = 0;
  while (inside(x - (back + 1) * dx, y - (back + 1) * dy)) ++back;
  while (inside(x + (ahead + 1) * dx, y + (ahead + 1) * dy)) ++ahead;
  const int at = dx ? x : y;
  return {at - back, at + ahead};
}

// Where a logical point shows on the full screen.
int ScreenX(int x) { return kBar + static_cast<int>(x * kScale); }
int ScreenY(int y) { return static_cast<int>(y * kScale); }

class WideScreenRun : public zs::apptest::GameRun {};

// The player's options ask for full screen and leave the rest as the game sets them: the picture
// is scaled into a frame of the screen's shape (the only mode this screen has).
TEST_F(WideScreenRun, FullScreenKeepsTheShapeThePointerHitsAndF5GivesAWindow) {
  std::string display;
  // The virtual server's GL can crash under the sanitizers: SDL's software renderer presents.
  switch (zs::apptest::RunOnOwnScreen(
      std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24",
      {"SDL_VIDEODRIVER=x11", "SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0"}, display)) {
    case zs::apptest::OwnScreen::kNoServer:
      GTEST_SKIP() << "Xvfb is not installed (tools/setup.sh installs it)";
    case zs::apptest::OwnScreen::kRanInChild:
      return;
    case zs::apptest::OwnScreen::kOnOwnScreen:
      break;
  }
  std::ofstream(UserFile("options.cfg")) << "[main]\nfullScreen=true\n";

  enum Phase { kBoot, kFullScreen, kPointer, kWindowed, kDone };
  Phase phase = kBoot;
  int waited = 0;
  bool wentFullScreen = false, wentWindowed = false;
  zs::apptest::ScreenPicture full, windowed;
  RECT client{};
  // Screen points and the logical points the game must be told of; the first is on a bar.
  const std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> pointerCases = {
      {{40, 360}, {-100, 300}},                       // left bar
      {{kBar, 0}, {0, 0}},                            // the picture's first pixel
      {{ScreenX(200), ScreenY(200)}, {200, 200}},     // the square's centre
      {{kBar + 959, kScreenHeight - 1}, {799, 599}},  // the picture's last pixel
      {{kScreenWidth / 2, kScreenHeight / 2}, {400, 300}},
  };
  size_t pointerCase = 0;
  std::vector<std::pair<int, int>> reached;

  // The server shows one window, of that size; what it showed last, for the checks' messages.
  std::string lastShown;
  auto windowIs = [&](int width, int height) {
    const std::vector<zs::apptest::ScreenWindow> shown = zs::apptest::ShownWindows(display);
    lastShown.clear();
    for (const zs::apptest::ScreenWindow& at : shown)
      lastShown += " " + std::to_string(at.width) + "x" + std::to_string(at.height) + " at " + std::to_string(at.x) +
                   "," + std::to_string(at.y);
    return shown.size() == 1 && shown[0].width == width && shown[0].height == height;
  };
  // Frames after a change the server reports, for the next frames to be presented at that size.
  constexpr int kSettleFrames = 10, kFrameLimit = 6000, kPhaseLimit = 600;

  MarkedGame game;
  int phaseStart = 0;
  game.onFrame = [&](zs::apptest::ObservedGame<Velas3>&, int frame) {
    // A change the server never reports ends the run; the checks below tell which.
    if (frame > kFrameLimit || (phase != kBoot && frame - phaseStart > kPhaseLimit)) phase = kDone;
    const Phase before = phase;
    switch (phase) {
      case kBoot:
        if (frame >= 4 && game.GetScript() && game.GetScript()->GetLoadingPercent() >= 100) {
          AddMark(game.GetRoot(), L"test_square", kSquare, kSquareColour);
          AddMark(game.GetRoot(), L"test_left_strip", kLeftStrip, kStripColour);
          AddMark(game.GetRoot(), L"test_right_strip", kRightStrip, kStripColour);
          phase = kFullScreen;
        }
        break;
      case kFullScreen:
        if (waited == 0 && !(zs::GetApplication()->IsFullScreen() && windowIs(kScreenWidth, kScreenHeight))) break;
        if (++waited < kSettleFrames) break;
        wentFullScreen = true;
        full = zs::apptest::ReadScreen(display);
        phase = kPointer;
        waited = 0;
        break;
      case kPointer:
        if (waited == 0) {
          game.motions.clear();
          const auto [x, y] = pointerCases[pointerCase].first;
          ASSERT_TRUE(zs::apptest::MovePointer(display, x, y));
        }
        ++waited;
        if (game.motions.empty() && waited < kSettleFrames) break;
        reached.push_back(game.motions.empty() ? std::pair{-1000, -1000} : game.motions.back());
        waited = 0;
        if (++pointerCase == pointerCases.size()) {
          winlayer::InjectKey(GameWindow(), kF5, false, true);
          winlayer::InjectKey(GameWindow(), kF5, false, false);
          phase = kWindowed;
        }
        break;
      case kWindowed:
        if (waited == 0 && !(!zs::GetApplication()->IsFullScreen() && windowIs(800, 600))) break;
        if (++waited < kSettleFrames) break;
        wentWindowed = true;
        GetClientRect(GameWindow(), &client);
        if (const std::vector<zs::apptest::ScreenWindow> shown = zs::apptest::ShownWindows(display);
            shown.size() == 1)
          windowed = zs::apptest::ReadScreen(display, shown[0].x, shown[0].y, shown[0].width, shown[0].height);
        phase = kDone;
        break;
      case kDone:
        zs::GetApplication()->PostQuit();
        break;
    }
    if (phase != before) phaseStart = frame;
  };
  zs::GetApplication()->Run(&game, 1);

  ASSERT_TRUE(wentFullScreen) << "the game never covered the screen; windows shown:" << lastShown;
  ASSERT_EQ(full.width, kScreenWidth);
  ASSERT_EQ(full.height, kScreenHeight);
  // Black bars of one width: everything left and right of the picture.
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (x < kBar || x >= kBar + 960) {
        ASSERT_EQ(full.At(x, y), 0u) << "bar pixel " << x << ", " << y;
      }
    }
  }
  // The picture's edges reach the bars and the screen's top and bottom.
  const std::pair<int, int> leftStrip = RunThrough(full, ScreenX(5), 360, 1, 0, kStripColour);
  const std::pair<int, int> rightStrip = RunThrough(full, ScreenX(795), 360, 1, 0, kStripColour);
  const std::pair<int, int> stripHeight = RunThrough(full, ScreenX(5), 360, 0, 1, kStripColour);
  EXPECT_EQ(leftStrip.first, kBar);
  EXPECT_NEAR(leftStrip.second, ScreenX(10) - 1, 1);
  EXPECT_NEAR(rightStrip.first, ScreenX(790), 1);
  EXPECT_EQ(rightStrip.second, kBar + 959);
  EXPECT_EQ(stripHeight.first, 0);
  EXPECT_EQ(stripHeight.second, kScreenHeight - 1);
  // The square stays square: 240 x 240 where it belongs.
  const std::pair<int, int> across = RunThrough(full, ScreenX(200), ScreenY(200), 1, 0, kSquareColour);
  const std::pair<int, int> down = RunThrough(full, ScreenX(200), ScreenY(200), 0, 1, kSquareColour);
  EXPECT_NEAR(across.first, ScreenX(100), 1);
  EXPECT_NEAR(across.second - across.first + 1, 240, 2);
  EXPECT_NEAR(down.first, ScreenY(100), 1);
  EXPECT_NEAR(down.second - down.first + 1, 240, 2);

  ASSERT_EQ(reached.size(), pointerCases.size());
  for (size_t i = 0; i < pointerCases.size(); ++i) {
    const auto [screen, logical] = pointerCases[i];
    EXPECT_NEAR(reached[i].first, logical.first, 1) << "pointer at " << screen.first << ", " << screen.second;
    EXPECT_NEAR(reached[i].second, logical.second, 1) << "pointer at " << screen.first << ", " << screen.second;
  }

  ASSERT_TRUE(wentWindowed) << "F5 gave no 800 x 600 window; windows shown:" << lastShown;
  EXPECT_EQ(client.right - client.left, 800);
  EXPECT_EQ(client.bottom - client.top, 600);
  ASSERT_EQ(windowed.width, 800);
  ASSERT_EQ(windowed.height, 600);
  // Shown at its own size: the marks where they were drawn.
  const std::pair<int, int> squareAcross = RunThrough(windowed, 200, 200, 1, 0, kSquareColour);
  const std::pair<int, int> squareDown = RunThrough(windowed, 200, 200, 0, 1, kSquareColour);
  EXPECT_EQ(squareAcross, (std::pair{100, 299}));
  EXPECT_EQ(squareDown, (std::pair{100, 299}));
  EXPECT_EQ(RunThrough(windowed, 5, 300, 1, 0, kStripColour), (std::pair{0, 9}));
  EXPECT_EQ(RunThrough(windowed, 795, 300, 1, 0, kStripColour), (std::pair{790, 799}));
}

}  // namespace
