// Tutorial popups on a live root: one per unseen id, a frame of square cells around the text,
// an arrow at the anchor, sliding in and out on the frame clock, closed by a click and deleted
// once they have slid out.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/ItemRef.h"
#include "framework/resources/XmlData.h"
#include "game/GameSoundDirector.h"
#include "game/Tutorial.h"
#include "game/Velas3ModifierFactory.h"
#include "game/TutorialManager.h"
#include "levels/player/PlayerProfile.h"
#include "levels/player/TutorialTrigger.h"
#include "shell/Event.h"
#include "tests/framework/ScriptFixture.h"

namespace {

using zs::Point;
using zs::itemtest::MouseEvent;

constexpr int kCell = 20;
constexpr int kArrowW = 30;
constexpr int kArrowH = 16;

class TutorialTest : public zs::itemtest::ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    zs::SetModifierFactory(&gameModifiers_);
    InstallGameSoundDirector({[this](const std::wstring& id, float, const std::wstring&) { played_.push_back(id); },
                              nullptr, nullptr});
  }
  void TearDown() override {
    InstallGameSoundDirector({});
    ScriptTest::TearDown();
  }

  // The nine frame cells and the four arrows as images of the game folder.
  void DefinePieces(bool withCenter = true) {
    std::string defs = "<d>";
    for (const char* id : {"upper_left", "top", "upper_right", "left", "center", "right", "lower_left", "bottom",
                           "lower_right"}) {
      if (!withCenter && std::string(id) == "center") continue;
      WriteFile(std::string("art/") + id + ".png", zs::test::FakeImage(kCell, kCell));
      defs += std::string("<image id='tutor_") + id + "' file='art/" + id + ".png'/>";
    }
    for (const char* id : {"up", "down"}) {
      WriteFile(std::string("art/") + id + ".png", zs::test::FakeImage(kArrowW, kArrowH));
      defs += std::string("<image id='tutor_arrow_") + id + "' file='art/" + id + ".png'/>";
    }
    for (const char* id : {"left", "right"}) {
      WriteFile(std::string("art/") + id + "a.png", zs::test::FakeImage(kArrowH, kArrowW));
      defs += std::string("<image id='tutor_arrow_") + id + "' file='art/" + id + "a.png'/>";
    }
    defs += "</d>";
    Define(defs);
  }

  void Define(const std::string& defs) {
    zs::XmlData xml;
    ASSERT_TRUE(xml.ParseNarrow(defs, L""));
    ASSERT_TRUE(resources_->ReadDefinitions(&xml));
  }

  // Slides run on the frame clock: a few cycles past their 500 ms.
  void RunSlide() {
    for (int i = 0; i < 4; ++i) CycleAt(now_ += 200);
  }

  TutorialManager* NewManager() {
    auto* manager = new TutorialManager();
    root_->AddChild(manager);
    root_->AddOwnedItem(manager);
    return manager;
  }

  // Whether the root still holds an item of the name anywhere in its tree.
  bool InTree(const std::wstring& name) { return root_->FindItem(name) != nullptr; }

  std::vector<std::wstring> played_;
  Velas3ModifierFactory gameModifiers_;
  uint32_t now_ = 1000;
};

TEST_F(TutorialTest, EachIdShowsOncePerPlayerAndOnlyIdsZeroToThirtyCount) {
  PlayerProfile profile(files_.get());
  profile.Reset();
  TutorialManager* manager = NewManager();
  manager->Trigger(TutorTrigger_Basics_Suits, Point(400, 300), false, false, false);
  manager->Trigger(TutorTrigger_Basics_Suits, Point(400, 300), false, false, false);
  EXPECT_EQ(manager->QueueCount(), 1);
  EXPECT_FALSE(profile.GetTutorTrigger(TutorTrigger_Basics_Suits));
  EXPECT_TRUE(profile.GetTutorTrigger(TutorTrigger_Basics_Accessories));

  for (int id : {-1, 31}) manager->Trigger(id, Point(400, 300), false, false, false);
  EXPECT_EQ(manager->QueueCount(), 1);
  for (int id = 0; id < TutorTrigger_Count; ++id)
    EXPECT_EQ(profile.GetTutorTrigger(id), id != TutorTrigger_Basics_Suits) << id;
}

TEST_F(TutorialTest, ArrowAndSlideFollowTheAnchor) {
  DefinePieces();
  // Without a font the text has no size: the frame is 3 by 3 cells of 20 px, 60 by 60.
  struct Case {
    Point anchor;
    bool arrow, vertical;
    int direction;
    Point shown, away;
  } cases[] = {
      {{400, 300}, true, true, Tutorial::kArrowUp, {370, 316}, {370, 616}},
      {{400, 301}, true, true, Tutorial::kArrowDown, {370, 225}, {370, -76}},
      {{400, 300}, true, false, Tutorial::kArrowLeft, {416, 270}, {816, 270}},
      {{401, 300}, true, false, Tutorial::kArrowRight, {325, 270}, {-76, 270}},
      {{400, 300}, false, true, Tutorial::kArrowNone, {370, 270}, {370, 600}},
      {{400, 301}, false, true, Tutorial::kArrowNone, {370, 271}, {370, -60}},
      {{401, 300}, false, false, Tutorial::kArrowNone, {371, 270}, {-60, 270}},
      // (0, 0) is taken as (10, 10), then the frame is kept on screen across the slide.
      {{0, 0}, false, true, Tutorial::kArrowNone, {0, -20}, {0, 600}},
      {{0, 0}, true, true, Tutorial::kArrowUp, {0, 26}, {0, 616}},
  };
  TutorialManager* manager = NewManager();
  for (const Case& c : cases) {
    auto popup = std::make_unique<Tutorial>(L"probe", L"", c.anchor, c.arrow, c.vertical);
    popup->Show(manager, 0);
    const std::string what = std::to_string(c.anchor.x) + "," + std::to_string(c.anchor.y) +
                             (c.arrow ? " arrow" : "") + (c.vertical ? " vertical" : "");
    EXPECT_EQ(popup->GetArrowDirection(), c.direction) << what;
    EXPECT_EQ(popup->GetShownPosition(), c.shown) << what;
    EXPECT_EQ(popup->GetAwayPosition(), c.away) << what;
    EXPECT_EQ(popup->GetPosition(), c.away) << what;
    if (c.arrow && c.vertical) {
      // The arrow's middle stays over the anchor, also when the frame was pushed on screen.
      zs::Actor* arrow = popup->GetArrow();
      const int anchorX = std::max(c.anchor.x, kCell / 2);
      EXPECT_EQ(popup->GetShownPosition().x + arrow->GetX() + kArrowW / 2, anchorX) << what;
    }
  }
}

TEST_F(TutorialTest, OneClickClosesThePopupAndSlidesInTheNextWhichIsDeletedAfterItsSlideOut) {
  DefinePieces();
  TutorialManager* manager = NewManager();
  manager->Enqueue(L"first", Point(400, 300), false, true, false);
  manager->Enqueue(L"second", Point(400, 300), false, true, false);
  // Nothing shows before the mode starts the manager.
  EXPECT_EQ(manager->GetCurrent(), nullptr);
  EXPECT_TRUE(manager->ShowNext());
  zs::ItemRef<Tutorial> first = manager->GetCurrent();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GetName(), L"tutorial0");
  RunSlide();
  EXPECT_EQ(first->GetPosition(), first->GetShownPosition());
  EXPECT_TRUE(manager->IsShowing());

  zs::Event click = MouseEvent(zs::kEventButtonDown, 400, 300);
  root_->DispatchEvent(click);
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->IsOpen());
  Tutorial* second = manager->GetCurrent();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetText(), L"second");
  EXPECT_TRUE(second->IsOpen());
  EXPECT_EQ(manager->QueueCount(), 0);
  RunSlide();
  EXPECT_FALSE(first);
  EXPECT_FALSE(InTree(L"tutorial0"));
  EXPECT_EQ(second->GetPosition(), second->GetShownPosition());
  EXPECT_EQ(played_, (std::vector<std::wstring>{L"sfx_help_popup", L"sfx_help_popup"}));

  // A popup enqueued while nothing shows on a started manager comes up at once.
  zs::Event again = MouseEvent(zs::kEventButtonDown, 5, 5);
  root_->DispatchEvent(again);
  EXPECT_FALSE(manager->IsShowing());
  manager->Enqueue(L"third", Point(400, 300), false, true, false);
  ASSERT_NE(manager->GetCurrent(), nullptr);
  EXPECT_EQ(manager->GetCurrent()->GetName(), L"tutorial2");
}

TEST_F(TutorialTest, WithoutTheCentreCellThePopupShowsItsTextWithoutAFrame) {
  DefinePieces(false);
  TutorialManager* manager = NewManager();
  manager->Enqueue(L"words", Point(400, 300), true, true, false);
  ASSERT_TRUE(manager->ShowNext());
  Tutorial* popup = manager->GetCurrent();
  EXPECT_TRUE(popup->GetPieces().empty());
  EXPECT_EQ(popup->GetColumns(), 0);
  EXPECT_EQ(popup->GetTextBlock()->GetText(), L"words");
  EXPECT_TRUE(Logged(L"\"tutor_center\""));
  RunSlide();
}

TEST_F(TutorialTest, AManagerGoingTakesItsPopupsEvenOneTheRootHasQueuedForDeletion) {
  DefinePieces();
  TutorialManager* manager = NewManager();
  for (const wchar_t* text : {L"a", L"b", L"c"}) manager->Enqueue(text, Point(400, 300), false, true, false);
  manager->ShowNext();
  zs::ItemRef<Tutorial> closing = manager->GetCurrent();
  manager->ShowNext();
  zs::ItemRef<Tutorial> shown = manager->GetCurrent();
  root_->QueueDelete(closing.Get());
  root_->ReleaseOwnedItem(manager);
  delete manager;
  EXPECT_FALSE(closing);
  EXPECT_FALSE(shown);
  RunSlide();  // the root's queue meets no deleted popup
}

}  // namespace
