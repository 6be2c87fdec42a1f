// The minimal game driven by the application's real Run, headless, over the demo data the build
// packed: the splash plays first, the demo screen comes up from the data's script with its movie,
// page and particles, a click travels the window layer to the right item, and shutting down
// leaves no process-wide framework object behind.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "framework/modifiers/ModifierFactory.h"
#include "framework/resources/ResAnim.h"
#include "framework/resources/ResourceManager.h"
#include "render/pixels/PixelView.h"
#include "render/surfaces/Surface.h"
#include "shell/system/Clock.h"
#include "tests/app/GameRunFixture.h"
#include "tests/app/ObservedGame.h"
#include "tests/app/demo/DemoClickHandler.h"
#include "tests/app/demo/MinimalGame.h"
#include "framework/ItemFactory.h"
#include "framework/RootItem.h"
#include "platform/d3d8/D3D8TestHooks.h"
#include "platform/window/InputInjection.h"
#include "shell/ApplicationWin32.h"
#include "tools/swfgen/DemoMovie.h"
#include "widgets/html/SDHtmlActor.h"
#include "widgets/movie/MovieActor.h"
#include "widgets/particles/ParticleRect.h"
#include "widgets/text/Label.h"

namespace {

namespace fs = std::filesystem;

// The demo button's place on the screen (its script puts it at 480,330, 120 by 40) and a point
// on the badge beside it.
constexpr int kButtonX = 540, kButtonY = 350;
constexpr int kBadgeX = 400, kBadgeY = 224;
// The middle of the actor that cycles through the button strip's cels (at 200,330).
constexpr int kCyclingX = 260, kCyclingY = 350;
// On the first word of the page's link, below its two table rows (the page is at 540,430).
constexpr int kLinkX = 560, kLinkY = 501;

int Channel(uint32_t argb, int shift) { return static_cast<int>(argb >> shift & 255); }

bool Near(uint32_t a, uint32_t b) {
  for (int shift = 0; shift < 24; shift += 8) {
    if (std::abs(Channel(a, shift) - Channel(b, shift)) > 3) return false;
  }
  return true;
}

uint32_t PresentedPixel(int x, int y) {
  d3d8test::Frame frame;
  if (!d3d8test::ReadPresentedFrame(frame) || x >= frame.width || y >= frame.height) return 0;
  return frame.At(x, y);
}

// The loaded image's own pixel as 0xAARRGGBB.
uint32_t ImagePixel(zs::ResAnim* anim, int x, int y) {
  zs::SurfacePtr image = anim ? anim->GetImage() : nullptr;
  if (!image) return 0;
  zs::PixelView view = zs::LockPixelView(*image, nullptr, true, false);
  if (!view.bits) return 0;
  const uint8_t* p = view.bits + y * view.pitch + x * 4;
  const uint32_t argb = uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
  image->Unlock();
  return argb;
}

using ObservedGame = zs::apptest::ObservedGame<MinimalGame>;

// Calls the visitor with each pixel of the surface as 0xAARRGGBB; false when it cannot be read.
bool ForEachPixel(const zs::SurfacePtr& surface, const std::function<void(int, int, uint32_t)>& visit) {
  if (!surface) return false;
  zs::PixelView view = zs::LockPixelView(*surface, nullptr, true, false);
  if (!view.bits || view.bytesPerPixel != 4) return false;
  for (int y = 0; y < view.height; ++y) {
    const uint8_t* row = view.bits + y * view.pitch;
    for (int x = 0; x < view.width; ++x) {
      const uint8_t* p = row + x * 4;
      visit(x, y, uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0]);
    }
  }
  surface->Unlock();
  return true;
}

// The surface's pixels as 0xAARRGGBB, row after row; empty when it cannot be read.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

Picture SurfacePicture(const zs::SurfacePtr& surface) {
  Picture picture;
  if (!ForEachPixel(surface, [&](int x, int y, uint32_t argb) {
        picture.width = std::max(picture.width, x + 1);
        picture.height = std::max(picture.height, y + 1);
        picture.pixels.push_back(argb);
      }))
    return {};
  return picture;
}

uint64_t SurfaceHash(const zs::SurfacePtr& surface) {
  uint64_t hash = 1469598103934665603ull;
  if (!ForEachPixel(surface, [&](int, int, uint32_t argb) { hash = (hash ^ argb) * 1099511628211ull; })) return 0;
  return hash;
}

// The presented pixels around the glitter, every second one.
std::vector<uint32_t> GlitterArea() {
  std::vector<uint32_t> pixels;
  d3d8test::Frame frame;
  if (!d3d8test::ReadPresentedFrame(frame)) return pixels;
  for (int y = 420; y < 560; y += 2) {
    for (int x = 280; x < 440; x += 2) pixels.push_back(frame.At(x, y));
  }
  return pixels;
}

int Brightness(uint32_t argb) { return Channel(argb, 16) + Channel(argb, 8) + Channel(argb, 0); }

HWND GameWindow() { return zs::GetApplication()->GetDisplay()->GetWindow(); }

using MinimalGameRun = zs::apptest::GameRun;

TEST_F(MinimalGameRun, ShowsTheDemoScreenAndAClickReachesItsButton) {
  ObservedGame game;
  game.SkipSplash();
  uint32_t badgeShown = 0, badgeImage = 0, buttonBefore = 0, buttonAfter = 0;
  int clicksAfterMiss = -1;
  zs::Color tintAfter;
  std::wstring countText;
  game.onFrame = [&](ObservedGame& g, int frame) {
    const HWND window = GameWindow();
    if (frame == 3) {
      badgeShown = PresentedPixel(kBadgeX, kBadgeY);
      badgeImage = ImagePixel(zs::GetResourceManager()->GetAnim(L"badge"), 64, 64);
      buttonBefore = PresentedPixel(kButtonX, kButtonY);
      // A click beside the button (on the badge) is no click of the button.
      winlayer::InjectMouseMove(window, kBadgeX, kBadgeY);
      winlayer::InjectMouseButton(window, 1, true, kBadgeX, kBadgeY);
      winlayer::InjectMouseButton(window, 1, false, kBadgeX, kBadgeY);
    } else if (frame == 5) {
      clicksAfterMiss = g.GetClickHandler()->GetClickCount();
      winlayer::InjectMouseMove(window, kButtonX, kButtonY);
      winlayer::InjectMouseButton(window, 1, true, kButtonX, kButtonY);
      winlayer::InjectMouseButton(window, 1, false, kButtonX, kButtonY);
    } else if (frame == 9) {
      buttonAfter = PresentedPixel(kButtonX, kButtonY);
      if (auto* button = dynamic_cast<zs::Actor*>(g.GetRoot()->FindItem(DemoClickHandler::kButtonName))) {
        tintAfter = button->GetColor();
      }
      if (auto* label = dynamic_cast<zs::Label*>(g.GetRoot()->FindItem(DemoClickHandler::kCountLabelName))) {
        countText = label->GetText();
      }
      // The window's close box ends the game through its quit event.
      winlayer::InjectClose(window);
    } else if (frame > 20) {
      zs::GetApplication()->PostQuit();
    }
  };
  zs::GetApplication()->Run(&game, 1);

  EXPECT_LT(game.frame, 20) << "the close request did not end the game";
  EXPECT_TRUE(game.released);
  // The badge's opaque middle is on screen as the image has it.
  EXPECT_EQ(badgeImage >> 24, 255u);
  EXPECT_TRUE(Near(badgeShown, badgeImage)) << std::hex << badgeShown << " " << badgeImage;
  EXPECT_EQ(clicksAfterMiss, 0);
  EXPECT_EQ(countText, L"Clicks: 1");
  EXPECT_EQ(tintAfter.r, 120);
  EXPECT_EQ(tintAfter.g, 255);
  // The tint takes away most of the button's red.
  EXPECT_LT(Channel(buttonAfter, 16), Channel(buttonBefore, 16) * 2 / 3)
      << std::hex << buttonBefore << " " << buttonAfter;
}

// The animated actor steps through its cels on the item clock; the game then shuts down cleanly.
TEST_F(MinimalGameRun, AnimatesItsCelsAndShutdownLeavesNoFrameworkObjectsBehind) {
  ObservedGame game;
  game.SkipSplash();
  bool frameworkUp = false;
  std::set<int> cels;
  int firstCel = -1, previousCel = -1;
  uint32_t firstLook = 0, laterLook = 0;
  game.onFrame = [&](ObservedGame& g, int frame) {
    if (frame == 2) {
      frameworkUp = zs::GetRootItem() == g.GetRoot() && zs::GetResourceManager() != nullptr &&
                    zs::GetItemFactory() != nullptr && zs::GetModifierFactory() != nullptr &&
                    zs::GetInstalledTimeFilter() != nullptr && !g.GetRoot()->IsSuspended();
    }
    auto* cycling = dynamic_cast<zs::Actor*>(g.GetRoot()->FindItem(L"cycling"));
    const int cel = cycling ? cycling->GetCel() : -1;
    if (cycling) cels.insert(cel);
    if (frame == 2) firstCel = cel;
    // The frame presented last showed the cel of the update before. The later look waits for a
    // presented cel other than the first one's: slow frames may step a cel every frame.
    if (frame == 3) firstLook = PresentedPixel(kCyclingX, kCyclingY);
    // One quit only: a second one would still wait in the queue for the next game's run.
    if (!laterLook && ((frame > 3 && cels.size() >= 3 && previousCel != firstCel) || frame > 120)) {
      laterLook = PresentedPixel(kCyclingX, kCyclingY);
      zs::GetApplication()->PostQuit();
    }
    previousCel = cel;
  };
  zs::GetApplication()->Run(&game, 1);
  EXPECT_TRUE(frameworkUp);
  EXPECT_GE(cels.size(), 3u);
  EXPECT_NE(firstLook, laterLook);
  EXPECT_EQ(zs::GetRootItem(), nullptr);
  EXPECT_EQ(zs::GetResourceManager(), nullptr);
  EXPECT_EQ(zs::GetItemFactory(), nullptr);
  EXPECT_EQ(zs::GetModifierFactory(), nullptr);
  EXPECT_EQ(zs::GetInstalledTimeFilter(), nullptr);
  EXPECT_EQ(game.GetRoot(), nullptr);
}

// The demo movie drawn at half its stage's size: the sky, the badge and the stripes' window are
// where the movie puts them in both looks; between them only the turning star and the sliding
// stripes change the picture.
void ExpectDemoMoviePictures(const Picture& early, const Picture& later) {
  namespace movie = demomovie;
  ASSERT_EQ(early.width, movie::kWidth / 2);
  ASSERT_EQ(early.height, movie::kHeight / 2);
  ASSERT_EQ(later.pixels.size(), early.pixels.size());
  const int badgeX = (movie::kBadgeX + movie::kBadgeSide) / 2, badgeY = (movie::kBadgeY + movie::kBadgeSide) / 2;
  const int windowX = movie::kWindowX / 2, windowY = movie::kWindowY / 2, windowRadius = movie::kWindowRadius / 2;
  const uint32_t stripes[] = {0xFF3FD0C9, 0xFFFFFFFF};
  for (const Picture* picture : {&early, &later}) {
    EXPECT_TRUE(Near(picture->At(40, 0), movie::kSkyTop)) << std::hex << picture->At(40, 0);
    EXPECT_GT(Channel(picture->At(40, early.height - 1), 16), 0xD0) << "the sky's light bottom";
    EXPECT_TRUE(Near(picture->At(badgeX, badgeY), movie::kBadgeMiddle)) << std::hex << picture->At(badgeX, badgeY);
    // Inside the window the stripes show; beside it, over the stripes' own rectangle, the mask
    // leaves the sky.
    const uint32_t inside = picture->At(windowX, windowY);
    EXPECT_TRUE(Near(inside, stripes[0]) || Near(inside, stripes[1])) << std::hex << inside;
    const uint32_t beside = picture->At(windowX - windowRadius - 2, windowY - windowRadius + 2);
    EXPECT_FALSE(Near(beside, stripes[0]) || Near(beside, stripes[1])) << std::hex << beside;
  }
  int movingChanges = 0, otherChanges = 0, otherX = -1, otherY = -1;
  for (int y = 0; y < early.height; ++y) {
    for (int x = 0; x < early.width; ++x) {
      if (early.At(x, y) == later.At(x, y)) continue;
      // The star reaches 50 stage pixels from its middle, its outline a little further.
      const bool nearStar = std::abs(x * 2 - movie::kStarX) <= 56 && std::abs(y * 2 - movie::kStarY) <= 56;
      const bool inWindow = std::hypot(x - windowX, y - windowY) <= windowRadius + 2;
      if (nearStar || inWindow) {
        ++movingChanges;
      } else {
        ++otherChanges;
        otherX = x;
        otherY = y;
      }
    }
  }
  EXPECT_GT(movingChanges, 20);
  EXPECT_EQ(otherChanges, 0) << "at " << otherX << "," << otherY;
}

// The splash covers the screen until its images have played and it has deleted itself; then the
// demo screen shows with its movie running, its page's table and its glitter, and the page's link
// calls back the game.
TEST_F(MinimalGameRun, SplashEndsOnTheDemoScreenWithMoviePageAndParticles) {
  ObservedGame game;
  uint32_t badgeImage = 0, badgeUnderSplash = 0, badgeAfter = 0;
  int doneFrame = 0, darkTableText = 0, litGlitter = 0, cheers = 0;
  uint64_t movieEarly = 0, movieLater = 0;
  Picture moviePictureEarly, moviePictureLater;
  bool splashItemGone = false, movieLooked = false, quitPosted = false;
  std::vector<uint32_t> glitterShown;
  // Game frames the later look at the movie waits at most for its picture to change.
  constexpr int kMovieWaitFrames = 600;
  game.onFrame = [&](ObservedGame& g, int frame) {
    if (frame == 3) {
      badgeImage = ImagePixel(zs::GetResourceManager()->GetAnim(L"badge"), 64, 64);
      badgeUnderSplash = PresentedPixel(kBadgeX, kBadgeY);
    }
    if (!doneFrame && g.IsSplashDone()) doneFrame = frame;
    if (!doneFrame) {
      if (frame == 1500) zs::GetApplication()->PostQuit();
      return;
    }
    // The movie steps on real time and loops every 4 s: a loaded machine can take a whole loop
    // over a fixed number of frames, so the later look waits for the picture to change instead.
    if (frame > doneFrame + 3 && !movieLooked) {
      movieLater = SurfaceHash(g.GetMovie()->GetSurface());
      movieLooked = movieLater != movieEarly || frame >= doneFrame + kMovieWaitFrames;
      if (movieLooked) moviePictureLater = SurfacePicture(g.GetMovie()->GetSurface());
    }
    if (frame == doneFrame + 3) {
      splashItemGone = g.GetRoot()->FindItem(L"splash") == nullptr;
      movieEarly = SurfaceHash(g.GetMovie()->GetSurface());
      moviePictureEarly = SurfacePicture(g.GetMovie()->GetSurface());
      badgeAfter = PresentedPixel(kBadgeX, kBadgeY);
      const HWND window = GameWindow();
      winlayer::InjectMouseMove(window, kLinkX, kLinkY);
      winlayer::InjectMouseButton(window, 1, true, kLinkX, kLinkY);
      winlayer::InjectMouseButton(window, 1, false, kLinkX, kLinkY);
    } else if (frame == doneFrame + 40) {
      cheers = g.GetCheers();
      // Dark text and rules on the light table in the page's upper part.
      ForEachPixel(g.GetPage()->GetSurface(), [&](int, int y, uint32_t argb) {
        if (y < 50 && argb >> 24 == 255 && Brightness(argb) < 200) ++darkTableText;
      });
      glitterShown = GlitterArea();
      g.GetParticles()->SetVisible(false);
    }
    if (frame == doneFrame + 42) {
      // The glitter is brighter than the backdrop it rises over.
      const std::vector<uint32_t> without = GlitterArea();
      for (size_t i = 0; i < without.size() && i < glitterShown.size(); ++i) {
        litGlitter += Brightness(glitterShown[i]) > Brightness(without[i]) + 60 ? 1 : 0;
      }
    }
    // One quit only: a second one would still wait in the queue for the next game's run.
    if (frame >= doneFrame + 42 && movieLooked && !quitPosted) {
      quitPosted = true;
      zs::GetApplication()->PostQuit();
    }
  };
  zs::GetApplication()->Run(&game, 1);

  ASSERT_GT(doneFrame, 3) << "the splash did not end";
  EXPECT_TRUE(splashItemGone);
  EXPECT_FALSE(Near(badgeUnderSplash, badgeImage)) << std::hex << badgeUnderSplash;
  EXPECT_TRUE(Near(badgeAfter, badgeImage)) << std::hex << badgeAfter << " " << badgeImage;
  ASSERT_TRUE(game.released);
  EXPECT_NE(movieEarly, 0u);
  EXPECT_NE(movieEarly, movieLater) << "the movie's frames do not change";
  ExpectDemoMoviePictures(moviePictureEarly, moviePictureLater);
  EXPECT_GT(darkTableText, 30);
  EXPECT_GT(litGlitter, 5);
  EXPECT_EQ(cheers, 1) << "the page's link did not call back the game";
}

}  // namespace
