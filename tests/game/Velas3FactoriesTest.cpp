// The game's factories: its own item and modifier names come before the widget set's, the
// scoring show's items are asked for in between, and its "Fader" ends each loop on time.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/Actor.h"
#include "framework/TypeIds.h"
#include "framework/modifiers/TimeShift.h"
#include "framework/resources/XmlData.h"
#include "game/GameServices.h"
#include "game/Velas3ItemFactory.h"
#include "game/Velas3ModifierFactory.h"
#include "tests/framework/FrameworkFixture.h"
#include "widgets/controls/FixedButton.h"
#include "widgets/modifiers/FixedFader.h"
#include "widgets/screen/MainMenuBackgroundItem.h"
#include "widgets/text/Label.h"

namespace {

// TearDown resets the game services and the global modifier factory because FadeFrames installs
// the fixture's own factory, which is destroyed along with the fixture.
class Velas3FactoriesTest : public zs::itemtest::FrameworkTest {
 protected:
  void TearDown() override {
    InstallGameServices({});
    zs::SetModifierFactory(nullptr);
    FrameworkTest::TearDown();
  }

  // Parse failure is only an expectation, so Create still runs; the caller owns the result, which
  // is null when no factory step makes an item.
  std::unique_ptr<zs::Item> Make(const std::string& element) {
    zs::XmlData xml;
    EXPECT_TRUE(xml.ParseNarrow(element, L""));
    return std::unique_ptr<zs::Item>(items_.Create(&xml));
  }

  // The owner's alpha after each frame, 50 ms apart, until the fader is gone (at most 40 frames).
  std::vector<int> FadeFrames(const std::string& element) {
    // Installed globally so the Fader element below is built by the game's modifier factory.
    zs::SetModifierFactory(&modifiers_);
    auto* owner = new zs::Actor();
    root_->AddChild(owner);
    // Added as a child, so root_->Cycle reaches it, and also as an owned item of the root.
    root_->AddOwnedItem(owner);
    // The fade starts from alpha 200 and heads for the element's endAlpha.
    owner->SetAlpha(200);
    zs::XmlData xml;
    EXPECT_TRUE(xml.ParseNarrow(element, L""));
    owner->AddModifierFromXml(&xml, owner, L"");
    std::vector<int> alphas;
    // Frames run at 1000, 1050, up to 2950 ms, at most 40 of them, and stop once the fader has
    // removed itself; the frame in which it ends is still recorded.
    for (uint32_t t = 1000; t < 3000 && !owner->GetModifiers().empty(); t += 50) {
      SetFrameTime(t);
      root_->Cycle();
      alphas.push_back(owner->GetAlpha());
    }
    return alphas;
  }

  Velas3ItemFactory items_;
  Velas3ModifierFactory modifiers_;
};

TEST_F(Velas3FactoriesTest, TheGamesItemsComeFirstAndTheScoringShowsBeforeTheWidgets) {
  GameServices services;
  // The scoring callback makes an item for ScoreBadge and Button only; offering Button as well
  // shows that the game's own Button is asked for before it.
  services.createScoringItem = [](const std::wstring& type, zs::XmlData*) -> zs::Item* {
    return type == L"ScoreBadge" || type == L"Button" ? new zs::Item(L"fromScoring") : nullptr;
  };
  InstallGameServices(services);

  EXPECT_NE(dynamic_cast<zs::FixedButton*>(Make("<i itemType='Button'/>").get()), nullptr);
  EXPECT_NE(dynamic_cast<zs::MainMenuBackgroundItem*>(Make("<i itemType='MainMenuBackground'/>").get()), nullptr);
  // No game item is named ScoreBadge, so the scoring show's item is used.
  EXPECT_EQ(Make("<i itemType='ScoreBadge'/>")->GetName(), L"fromScoring");
  // Label comes from the widget set once the scoring callback returns null for it.
  EXPECT_NE(dynamic_cast<zs::Label*>(Make("<i itemType='Label'/>").get()), nullptr);
  // Without "itemType" nothing is made, not even for a name the widgets know; case counts.
  EXPECT_EQ(Make("<i type='Label' name='x'/>"), nullptr);
  EXPECT_EQ(dynamic_cast<zs::FixedButton*>(Make("<i itemType='button'/>").get()), nullptr);

  InstallGameServices({});
  // With no scoring callback ScoreBadge has no maker at all, so nothing is created and the failure
  // is logged.
  EXPECT_EQ(Make("<i itemType='ScoreBadge'/>"), nullptr);
  EXPECT_TRUE(LogContains(L"unknown Item type ScoreBadge could not be created."));

  EXPECT_TRUE(items_.IsKindOf(zs::kTypeItemFactory));
  EXPECT_TRUE(items_.IsKindOf(zs::kTypeBlocksItemFactory));
  EXPECT_TRUE(modifiers_.IsKindOf(zs::kTypeModifierFactory));
  EXPECT_TRUE(modifiers_.IsKindOf(zs::kTypeBlocksModifierFactory));
}

TEST_F(Velas3FactoriesTest, FaderEndsEachLoopOnTimeAtTheExactStartOrEndAlpha) {
  // One 100 ms loop at 50 ms per frame: at least three frames, the one before last still above 20,
  // the last exactly 20, and no more than four frames in all.
  const std::vector<int> once = FadeFrames("<m type='Fader' duration='100' endAlpha='20' loops='1'/>");
  ASSERT_GE(once.size(), 3u);
  EXPECT_GT(once[once.size() - 2], 20);
  EXPECT_EQ(once.back(), 20);
  EXPECT_LE(once.size(), 4u) << "the fader outlived its duration";

  const std::vector<int> thrice = FadeFrames("<m type='Fader' duration='100' endAlpha='20' loops='3'/>");
  int backToStart = 0;
  // Counts the jumps back up to exactly 200 from below; each loop after the first restarts at the
  // start alpha, so three loops give two.
  for (size_t i = 1; i < thrice.size(); ++i) backToStart += thrice[i] == 200 && thrice[i - 1] < 200 ? 1 : 0;
  EXPECT_EQ(backToStart, 2);
  EXPECT_EQ(thrice.back(), 20);
  EXPECT_LT(thrice.size(), 40u) << "the fader never ended";

  zs::XmlData xml;
  ASSERT_TRUE(xml.ParseNarrow("<m type='Fader'/>", L""));
  // "Fader" without further attributes still maps to the fixed fader; the unique_ptr frees it.
  EXPECT_NE(dynamic_cast<zs::FixedFader*>(std::unique_ptr<zs::Modifier>(modifiers_.Create(&xml)).get()), nullptr);
  EXPECT_NE(std::unique_ptr<zs::TimeShift>(modifiers_.CreateTimeShift(L"CosineEaseInOutTimeShift")), nullptr);
  EXPECT_NE(std::unique_ptr<zs::TimeShift>(modifiers_.CreateTimeShift(L"accelerate")), nullptr);
}

}  // namespace
