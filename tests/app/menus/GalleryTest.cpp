// The gallery screen of the minimal game driven by the application's real Run, headless, over the
// packed demo data: F2 brings it up from the demo screen, every item is there, the modifiers named
// in its script animate their owners, the state machine steps on its cues, and the slider, the
// edit field and the buttons answer injected input.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "tests/app/GameRunFixture.h"
#include "tests/app/ObservedGame.h"
#include "tests/app/demo/GalleryHandler.h"
#include "tests/app/demo/MinimalGame.h"
#include "framework/Actor.h"
#include "framework/RootItem.h"
#include "platform/d3d8/D3D8TestHooks.h"
#include "platform/window/InputInjection.h"
#include "shell/ApplicationWin32.h"
#include "widgets/controls/SliderKnob.h"
#include "widgets/particles/ParticleRect.h"
#include "widgets/text/Edit.h"
#include "widgets/text/Label.h"

namespace {

namespace fs = std::filesystem;

constexpr unsigned kF2ScanCode = 0x3C;

using GalleryGame = zs::apptest::ObservedGame<MinimalGame>;

// Every injection goes to the window of the application's display, looked up afresh on each frame.
HWND GameWindow() { return zs::GetApplication()->GetDisplay()->GetWindow(); }

// A full click at one point: the pointer moves there first, so the press and the release both land
// on the item under it.
void Click(HWND window, int x, int y) {
  winlayer::InjectMouseMove(window, x, y);
  winlayer::InjectMouseButton(window, 1, true, x, y);
  winlayer::InjectMouseButton(window, 1, false, x, y);
}

// A press followed by a release of the same key, so the key is not left held into later frames.
void PressF2(HWND window) {
  winlayer::InjectKey(window, kF2ScanCode, false, true);
  winlayer::InjectKey(window, kF2ScanCode, false, false);
}

// What a modifier may change on its owner.
struct Look {
  // The defaults are what an untouched actor reports, and also what LookOf returns for a missing
  // item or one that is not an Actor.
  float x = 0, y = 0, scaleX = 1, alpha = 255, rotation = 0;
  int cel = 0, green = 255, clipWidth = 0;
  bool operator!=(const Look& o) const {
    // Tolerances keep float noise from counting as motion: half a pixel for position, 0.01 for
    // scale and rotation, more than 1 for alpha. Cel, green and clip width compare exactly.
    return std::abs(x - o.x) > 0.5f || std::abs(y - o.y) > 0.5f || std::abs(scaleX - o.scaleX) > 0.01f ||
           std::abs(alpha - o.alpha) > 1 || std::abs(rotation - o.rotation) > 0.01f || cel != o.cel ||
           green != o.green || clipWidth != o.clipWidth;
  }
};

// The demo actors of the script's modifier cells, and the arranged boxes' first child.
const char* const kAnimated[] = {"movetoDemo",  "hoptoDemo",   "orbitDemo",
                                 "pathtoDemo",  "offsettoDemo", "sinewavemoverDemo",
                                 "scalerDemo",  "cyclerDemo",  "faderDemo",
                                 "threepointcurvemovetoDemo", "beziermovetoDemo", "colorDemo",
                                 "rotatorDemo", "wiperDemo"};

// Widens by copying each char into a wchar_t, which is enough for the plain names in kAnimated.
std::wstring Wide(const char* text) { return std::wstring(text, text + std::char_traits<char>::length(text)); }

// A missing demo actor yields the default Look both here and in its baseline, so it never counts
// as changed and its check below fails.
Look LookOf(zs::Item* item) {
  Look look;
  auto* actor = dynamic_cast<zs::Actor*>(item);
  if (!actor) return look;
  look.x = actor->GetPositionF().x;
  look.y = actor->GetPositionF().y;
  look.scaleX = static_cast<float>(actor->GetScaleX());
  look.alpha = static_cast<float>(actor->GetAlpha());
  look.rotation = static_cast<float>(actor->GetRotation());
  look.cel = actor->GetCel();
  look.green = actor->GetColor().g;
  look.clipWidth = actor->GetClipRect().width;
  return look;
}

using GalleryRun = zs::apptest::GameRun;

TEST_F(GalleryRun, ShowsEveryItemAnimatesAndAnswersInput) {
  // An observed MinimalGame whose onFrame hook is called once per frame by the real Run loop at
  // the end of the test.
  GalleryGame game;
  game.SkipSplash();
  bool demoHiddenWhileShown = false, demoBackAfter = false, shownAfterKey = false, hiddenAfterBack = false;
  std::map<std::string, Look> before;
  std::map<std::string, bool> changed;
  std::map<std::wstring, bool> present;
  std::set<std::wstring> states;
  float sliderBefore = -1, sliderAfter = -1;
  std::wstring typed;
  bool outlineOn = false, burstPlays = false;
  zs::Point arrangedSecond;
  std::map<int, int> clicks;
  bool backPressed = false, quitPosted = false, quitSent = false;
  // The scenario is scripted by frame number. Input is injected on fixed frames and read back a
  // few frames later, so each injection has had frames to be handled before it is checked.
  game.onFrame = [&](GalleryGame& g, int frame) {
    const HWND window = GameWindow();
    zs::RootItem* root = g.GetRoot();
    GalleryHandler* gallery = g.GetGalleryHandler();
    // Runs on every frame: the set of distinct texts shown by stateLabel is how the test counts
    // the states the machine has passed through.
    if (auto* label = dynamic_cast<zs::Label*>(root->FindItem(L"stateLabel"))) states.insert(label->GetText());
    // Looping modifiers come back to their start: a change seen on any frame counts.
    if (frame > 4 && frame <= 90) {
      // Compared against the baseline taken on frame 4. The |= keeps a change once it has been
      // seen.
      for (const char* name : kAnimated) changed[name] |= LookOf(root->FindItem(Wide(name))) != before[name];
    }
    if (frame == 2) {
      // Frame 2 brings the gallery up. Its items, the badge and the baselines are taken on frame
      // 4, two frames later.
      PressF2(window);
    } else if (frame == 4) {
      shownAfterKey = gallery->IsShowing();
      auto* badge = root->FindItem(L"badge");
      // The demo screen's badge must exist and be hidden, so a missing badge counts as a failure.
      demoHiddenWhileShown = badge && !badge->IsVisible();
      for (const wchar_t* name : {L"tiledBack", L"galleryButton", L"galleryFixedButton", L"burstButton", L"sliderKnob",
                                  L"scrollBar", L"radioGroup", L"radioB", L"progressBar", L"editField", L"plainLabel",
                                  L"textBlock", L"galleryCursor", L"bakedActor", L"distLink", L"hostLink",
                                  L"burstParticles", L"outlined", L"arrangerBox", L"animArrangerBox", L"stepper"}) {
        present[name] = root->FindItem(name) != nullptr;
      }
      // The baseline for every animated actor, taken right after the gallery came up.
      for (const char* name : kAnimated) before[name] = LookOf(root->FindItem(Wide(name)));
      if (auto* knob = dynamic_cast<zs::SliderKnob*>(root->FindItem(L"sliderKnob"))) sliderBefore = knob->GetValue();
    } else if (frame == 6) {
      // The knob (120 by 40 at 20,130) dragged to the right along its confines.
      winlayer::InjectMouseMove(window, 80, 150);
      // The press starts inside the knob: 80,150 lies within its box of x 20 to 140 and y 130 to
      // 170. The held moves on frames 8 and 10 drag it, and the release lands at 300.
      winlayer::InjectMouseButton(window, 1, true, 80, 150);
    } else if (frame == 8) {
      winlayer::InjectMouseMove(window, 200, 150);
    } else if (frame == 10) {
      winlayer::InjectMouseMove(window, 300, 150);
      winlayer::InjectMouseButton(window, 1, false, 300, 150);
    } else if (frame == 14) {
      // Clicking the field first is what lets the text injected two frames later reach it, as the
      // check for "Hello" expects.
      Click(window, 280, 265);  // the edit field
    } else if (frame == 16) {
      winlayer::InjectText(window, "Hello");
    } else if (frame == 20) {
      // Together with the clicks on frames 22 and 24, these three clicks on the row at y 80 must
      // each register once on one of the three click ids read on frame 40.
      Click(window, 80, 80);
    } else if (frame == 22) {
      Click(window, 210, 80);
    } else if (frame == 24) {
      Click(window, 340, 80);
    } else if (frame == 40) {
      if (auto* knob = dynamic_cast<zs::SliderKnob*>(root->FindItem(L"sliderKnob"))) sliderAfter = knob->GetValue();
      if (auto* edit = dynamic_cast<zs::Edit*>(root->FindItem(L"editField"))) typed = edit->GetText();
      if (auto* burst = dynamic_cast<zs::ParticleRect*>(root->FindItem(L"burstParticles"))) {
        // The burst counts as playing when its first particle system exists.
        burstPlays = burst->FindSystem(0) != nullptr;
      }
      for (int id : {GalleryHandler::kBurstClickId, GalleryHandler::kButtonClickId,
                     GalleryHandler::kFixedButtonClickId}) {
        clicks[id] = gallery->GetClickCount(id);
      }
      // The outline is on when the outlined item has exactly one child.
      if (zs::Item* outlined = root->FindItem(L"outlined")) outlineOn = outlined->GetChildren().size() == 1;
    } else if (frame == 90) {
      if (zs::Item* box = root->FindItem(L"arrangerBox")) {
        // The second child's position is taken only when there are exactly three children.
        // Otherwise arrangedSecond stays at 0,0 and the arranger check fails.
        if (box->GetChildren().size() == 3) arrangedSecond = box->GetChildren()[1]->GetPosition();
      }
    } else if (frame > 90 && !backPressed && states.size() >= 4) {
      // Every look above has been taken; the gallery goes once its machine has stepped round.
      backPressed = true;
      // This runs only after frame 90, once every look has been taken and at least four states
      // have been seen.
      PressF2(window);
    } else if (backPressed && !gallery->IsShowing() && !quitPosted) {
      // Taken on the first frame after the back press on which the gallery no longer shows.
      hiddenAfterBack = true;
      auto* badge = root->FindItem(L"badge");
      demoBackAfter = badge && badge->IsVisible();
      quitPosted = true;
    } else if (frame > 400) {
      // Past frame 400 the run quits anyway, so a gallery that never steps round or never hides
      // ends in failed checks rather than a run that never returns.
      quitPosted = true;
    }
    // One quit only: a second would be left in the queue for the next run.
    if (quitPosted && !quitSent) {
      quitSent = true;
      // quitSent keeps this call to a single one, however many frames still see quitPosted.
      zs::GetApplication()->PostQuit();
    }
  };
  // The real application loop drives the game and returns after the posted quit, so every recorded
  // value is final when the checks below run.
  zs::GetApplication()->Run(&game, 1);

  EXPECT_TRUE(shownAfterKey);
  EXPECT_TRUE(demoHiddenWhileShown);
  for (const auto& [name, found] : present) EXPECT_TRUE(found) << std::string(name.begin(), name.end());
  for (const char* name : kAnimated) {
    EXPECT_TRUE(changed[name]) << name << " did not change its owner";
  }
  EXPECT_NE(arrangedSecond, zs::Point(0, 0)) << "the arranger left its children in place";
  EXPECT_GE(states.size(), 4u) << "the state machine did not step through its states";
  // -1 stays in place when no knob was found, so this check also covers the knob being present.
  EXPECT_EQ(sliderBefore, 0.0f);
  EXPECT_GT(sliderAfter, 0.3f);
  EXPECT_EQ(typed, L"Hello");
  EXPECT_TRUE(outlineOn);
  EXPECT_TRUE(burstPlays);
  // Comparing whole maps fails on any id clicked zero times or twice.
  EXPECT_EQ(clicks, (std::map<int, int>{{GalleryHandler::kBurstClickId, 1},
                                        {GalleryHandler::kButtonClickId, 1},
                                        {GalleryHandler::kFixedButtonClickId, 1}}));
  EXPECT_TRUE(hiddenAfterBack);
  EXPECT_TRUE(demoBackAfter);
}

}  // namespace
