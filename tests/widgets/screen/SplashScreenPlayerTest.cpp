// The splash sequence: fade in, hold, fade out per image, the black screen, the end notices.
#include <gtest/gtest.h>

#include "framework/TypeIds.h"
#include "tests/widgets/screen/ScreensFixture.h"
#include "widgets/screen/SplashScreenPlayer.h"

namespace zs::screentest {
namespace {

using SplashTest = ScreensTest;

// Test item that counts cues and events and keeps the kind of the last event. HandleEvent returns
// false, so it never consumes what it sees.
class Watcher : public Item {
 public:
  explicit Watcher(const std::wstring& name) : Item(name) {}
  void Cue(Base*, int32_t, intptr_t) override { ++cues; }
  bool HandleEvent(Event& event) override {
    lastKind = event.GetEventType();
    ++events;
    return false;
  }
  int cues = 0;
  int events = 0;
  int lastKind = 0;
};

// The image actor the player shows now (its children other than the black screen).
Actor* ShownImage(SplashScreenPlayer& player) {
  // Returns the first child that is not a colour rect. It gives nullptr when every child is one,
  // when there are none, or when that child is not an Actor.
  for (Item* child : player.GetChildren()) {
    if (!child->IsKindOf(kTypeColorRect)) return dynamic_cast<Actor*>(child);
  }
  return nullptr;
}

// The black screen is found as any child of kind kTypeColorRect.
bool HasBackground(SplashScreenPlayer& player) {
  for (Item* child : player.GetChildren()) {
    if (child->IsKindOf(kTypeColorRect)) return true;
  }
  return false;
}

TEST_F(SplashTest, WithoutTimingsAnImageFadesInQuicklyAndOutSlowly) {
  // Only holdTime is given, so the fade times are the player's own defaults.
  WriteFile("splash/splash.xml", "<splashes><splash image=\"splash/one.png\" holdTime=\"100\"/></splashes>");
  WriteFile("splash/one.png", test::FakeImage(8, 8));
  auto* target = new Watcher(L"short-lived-target");
  root_->AddChild(target);
  auto* player = new SplashScreenPlayer();
  player->Load(L"splash/splash.xml");
  // Events of kind 40 go to a target that the loop deletes once the fade-out starts.
  player->SetEventTarget(target, 40);
  // The clock stands at 1000 when the player joins the root, so the defaults can be read from the
  // expectations. Fully in at about 1250 is roughly 250 ms of fade-in. Fade-out starting near 1360
  // is about 110 ms later, close to the 100 ms hold. Gone near 2110 is about 750 ms of fade-out.
  SetFrameTime(1000);
  root_->AddChild(player);
  Actor* image = ShownImage(*player);
  ASSERT_NE(image, nullptr);
  uint32_t fullyIn = 0, fadingOut = 0, gone = 0;
  while (filter_->frame < 2500 && !gone) {
    RunUntil(filter_->frame + 10);
    Actor* shown = ShownImage(*player);
    // The image counts as gone once ShownImage returns another actor or nullptr.
    if (shown != image) gone = filter_->frame;
    else if (!fullyIn && shown->GetAlpha() >= 254) fullyIn = filter_->frame;
    else if (fullyIn && !fadingOut && shown->GetAlpha() < 254) fadingOut = filter_->frame;
    // The event target goes away before the list ends: the player must not reach it.
    if (fadingOut && target) {
      delete target;
      target = nullptr;
    }
  }
  EXPECT_NEAR(static_cast<int>(fullyIn), 1250, 20);
  EXPECT_NEAR(static_cast<int>(fadingOut), 1360, 30);
  EXPECT_NEAR(static_cast<int>(gone), 2110, 40);
  // After its only image the list is spent. Auto-delete is off here, so the test removes and
  // deletes the player itself.
  EXPECT_TRUE(player->IsEmpty());
  root_->RemoveChild(player);
  delete player;
}

TEST_F(SplashTest, EachImageFadesInHoldsAndFadesOutThenThePlayerReportsAndGoes) {
  // The note element is not a splash, so only the two splash images are expected to play.
  WriteFile("splash/splash.xml",
            "<splashes>"
            "<splash image=\"splash/one.png\" fadeInTime=\"100\" holdTime=\"300\" fadeOutTime=\"50\"/>"
            "<note image=\"splash/ignored.png\"/>"
            "<splash image=\"splash/two.png\" fadeInTime=\"40\" holdTime=\"100\" fadeOutTime=\"200\"/>"
            "</splashes>");
  WriteFile("splash/one.png", test::FakeImage(8, 8));
  WriteFile("splash/two.png", test::FakeImage(16, 4));
  Watcher watcher(L"splash-watcher");
  root_->AddChild(&watcher);
  auto* player = new SplashScreenPlayer();
  player->Load(L"splash/splash.xml");
  // With auto-delete on, the player leaves the root and frees itself at the end, which is checked
  // as the root holding only the watcher.
  player->SetAutoDelete(true);
  player->SetCueTarget(L"splash-watcher");
  player->SetEventTarget(&watcher, 40);
  EXPECT_FALSE(player->IsEmpty());
  EXPECT_EQ(player->GetChildren().size(), 0u);  // nothing shows before it is added

  SetFrameTime(1000);
  root_->AddChild(player);
  // The player sits at priority 99999 and its image at 999.
  EXPECT_EQ(player->GetPriority(), 99999);
  ASSERT_TRUE(HasBackground(*player));
  Actor* first = ShownImage(*player);
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(first->GetSurface());
  EXPECT_EQ(first->GetSurface()->GetWidth(), 8);
  EXPECT_EQ(first->GetAlpha(), 0);
  EXPECT_EQ(first->GetPriority(), 999);

  // Times at which the image is fully in, starts to fade out, and is gone.
  uint32_t fullyIn = 0, fadingOut = 0, gone = 0;
  // Expected times for the first image: fully in at 1000 + fadeInTime 100 = 1100. Fade-out starts
  // near 1100 + holdTime 300 plus a 10 ms step, about 1410. It is gone near 1410 + fadeOutTime 50
  // = 1460.
  while (filter_->frame < 1700 && !gone) {
    RunUntil(filter_->frame + 10);
    Actor* shown = ShownImage(*player);
    if (shown != first) gone = filter_->frame;
    else if (!fullyIn && shown->GetAlpha() >= 254) fullyIn = filter_->frame;
    else if (fullyIn && !fadingOut && shown->GetAlpha() < 254) fadingOut = filter_->frame;
  }
  EXPECT_NEAR(static_cast<int>(fullyIn), 1100, 20);    // fadeInTime fades in
  EXPECT_NEAR(static_cast<int>(fadingOut), 1410, 30);  // after the hold
  EXPECT_NEAR(static_cast<int>(gone), 1460, 40);       // fadeOutTime fades out
  EXPECT_TRUE(HasBackground(*player));

  RunUntil(filter_->frame + 10);  // the next image starts with the next frame
  Actor* second = ShownImage(*player);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetSurface()->GetWidth(), 16);
  // The second image takes 40 ms to fade in and holds for 100, so 220 ms after it appears it is in
  // its 200 ms fade-out.
  RunUntil(filter_->frame + 220);
  // The last image fades out over what lies behind the player.
  EXPECT_FALSE(HasBackground(*player));
  EXPECT_EQ(watcher.cues, 0);
  // 620 ms after the second image appeared is past its 40 + 100 + 200 = 340 ms. The cue and the
  // kind-40 event have each arrived exactly once.
  RunUntil(filter_->frame + 400);
  EXPECT_EQ(watcher.cues, 1);
  EXPECT_EQ(watcher.events, 1);
  EXPECT_EQ(watcher.lastKind, 40);
  ASSERT_EQ(root_->GetChildren().size(), 1u);  // removed and deleted
  root_->RemoveChild(&watcher);
}

TEST_F(SplashTest, AnEmptyListEndsAtOnceAndWithoutAutoDeleteThePlayerStays) {
  // The file holds no splash element, and the second Load names a file that is never written, so
  // the player stays empty.
  WriteFile("splash/empty.xml", "<splashes><logo image=\"x.png\"/></splashes>");
  Watcher watcher(L"splash-watcher-2");
  root_->AddChild(&watcher);
  SplashScreenPlayer player;
  player.Load(L"splash/empty.xml");
  player.Load(L"splash/missing.xml");
  player.SetCueTarget(L"splash-watcher-2");
  EXPECT_TRUE(player.IsEmpty());
  root_->AddChild(&player);
  // Two cycles with an empty list give a single cue.
  root_->Cycle();
  root_->Cycle();
  EXPECT_EQ(watcher.cues, 1);          // once, not every frame
  EXPECT_FALSE(HasBackground(player));  // no black screen left over the game
  // Without auto-delete the finished player remains a child of the root.
  EXPECT_EQ(player.GetParent(), root_);
  EXPECT_TRUE(player.IsEmpty());
  root_->RemoveChild(&player);
  root_->RemoveChild(&watcher);
}

TEST_F(SplashTest, AnImageThatCannotBeReadStillTakesItsTurn) {
  // The image file is never written, yet the 10 + 10 + 10 ms turn still ends within the 300 ms
  // run. The cue arrives and the player deletes itself.
  WriteFile("splash/one.xml",
            "<s><splash image=\"splash/nothing.png\" fadeInTime=\"10\" holdTime=\"10\" fadeOutTime=\"10\"/></s>");
  Watcher watcher(L"splash-watcher-3");
  root_->AddChild(&watcher);
  auto* player = new SplashScreenPlayer();
  player->Load(L"splash/one.xml");
  player->SetAutoDelete(true);
  player->SetCueTarget(L"splash-watcher-3");
  root_->AddChild(player);
  RunUntil(filter_->frame + 300);
  EXPECT_EQ(watcher.cues, 1);
  EXPECT_EQ(root_->GetChildren().size(), 1u);
  root_->RemoveChild(&watcher);
}

}  // namespace
}  // namespace zs::screentest
