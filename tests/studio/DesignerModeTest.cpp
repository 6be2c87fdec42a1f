// The special designer mode: its styles by gender, the outline keys, the report toggle, and the
// helper library's bridge over the stand-in library.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/catalog/CatalogIds.h"
#include "model/ConstantlyScoringDressedModelActor.h"
#include "platform/win32/WinModule.h"
#include "platform/win32/WinOle.h"
#include "scoring/show/ScoringMode2.h"
#include "studio/HelperBridgeLibrary.h"
#include "studio/SDModeExtras.h"
#include "tests/studio/DesignerFixture.h"
#include "widgets/text/ClickableLabel.h"

namespace studiotest {
namespace {

// The set is ordered, so the vector comes out sorted, for example Female A before Female B,
// whatever order the styles were defined in.
std::vector<std::wstring> List(const std::set<std::wstring>& names) { return {names.begin(), names.end()}; }

TEST_F(DesignerTest, StylesSplitByGenderAndStartWithTheFirstFemaleStyle) {
  SpecialDesignerMode* mode = StartDesigner();
  ASSERT_NE(mode, nullptr);
  EXPECT_EQ(List(mode->GetStyles(kGenderFemale)), (std::vector<std::wstring>{L"Female A", L"Female B"}));
  EXPECT_EQ(List(mode->GetStyles(kGenderMale)), (std::vector<std::wstring>{L"Male A"}));
  // The starting style is the first female one in definition order, Female B, not the first in
  // sorted order.
  EXPECT_EQ(mode->GetCurrentStyle().GetText(), L"Female B");
  ASSERT_NE(mode->GetModel(), nullptr);
  EXPECT_EQ(mode->GetModel()->GetStyle(), L"Female B");
  auto* label = dynamic_cast<zs::ClickableLabel*>(mode->FindItem(L"selected_style_label"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetText(), L"Female B");
  // While the designer lives, GetScoringMode2 returns its show object; after EndDesigner it
  // returns null.
  EXPECT_EQ(GetScoringMode2(), mode->GetShowObject()) << "the show object answers while the designer lives";
  EXPECT_FALSE(mode->GetShowObject()->IsRunning());

  // Next goes from Female B to Female A, then back to Female B.
  EXPECT_TRUE(Click(*mode, SpecialDesignerMode::kNextStyleClick));
  EXPECT_EQ(mode->GetCurrentStyle().GetText(), L"Female A") << "the last female style wraps to the first";
  EXPECT_EQ(label->GetText(), L"Female A");
  EXPECT_TRUE(Click(*mode, SpecialDesignerMode::kNextStyleClick));
  EXPECT_EQ(mode->GetCurrentStyle().GetText(), L"Female B");
  EndDesigner();
  EXPECT_EQ(GetScoringMode2(), nullptr);
}

TEST_F(DesignerTest, OnlyTheExactStartMaleMakesAMaleStyle) {
  // Only names that start with Male, in exactly that case, count as male: Males Tall and Maleness
  // do, male short does not.
  DefineStyles({"Males Tall", "male short", "Maleness"});
  SpecialDesignerMode mode;
  EXPECT_EQ(List(mode.GetStyles(kGenderMale)), (std::vector<std::wstring>{L"Maleness", L"Males Tall"}));
  EXPECT_EQ(List(mode.GetStyles(kGenderFemale)), (std::vector<std::wstring>{L"male short"}));
  EXPECT_EQ(mode.GetCurrentStyle().GetText(), L"male short");
  // A gender without styles keeps the current style.
  DefineStyles({"Male Z"});
  // With no female style, a new mode starts with no current style, and asking for female keeps it
  // empty.
  SpecialDesignerMode onlyMale;
  EXPECT_TRUE(onlyMale.GetCurrentStyle().empty());
  onlyMale.EnsureStyleMatchesGender(kGenderFemale);
  EXPECT_TRUE(onlyMale.GetCurrentStyle().empty());
  onlyMale.EnsureStyleMatchesGender(kGenderMale);
  EXPECT_EQ(onlyMale.GetCurrentStyle().GetText(), L"Male Z");
}

TEST_F(DesignerTest, DigitKeysToggleTheOutlinesOfTheirGroup) {
  SpecialDesignerMode* mode = StartDesigner();
  ASSERT_NE(mode, nullptr);
  Development::ConstantlyScoringDressedModelActor& model = *mode->GetModel();
  model.SetTop(L"top_item");
  model.SetBottom(L"pants_item");
  model.ApplyPropertyChanges();
  // Key returns false because the mode does not consume the key, yet the outline still changes.
  EXPECT_FALSE(Key(*mode, '1')) << "the key goes on to the mode's handlers";
  EXPECT_TRUE(model.GetTopKit().GetOutlineEnable());
  EXPECT_TRUE(model.GetTopBehindKit().GetOutlineEnable());
  EXPECT_FALSE(model.GetBottomKit().GetOutlineEnable());
  // Group '1' outlines the top and top-behind kits in green; group '2' outlines the bottom in red.
  EXPECT_EQ(model.GetTopKit().GetOutlineColor(), (zs::Color{0, 255, 0, 255}));
  Key(*mode, '2');
  EXPECT_TRUE(model.GetBottomKit().GetOutlineEnable());
  EXPECT_EQ(model.GetBottomKit().GetOutlineColor(), (zs::Color{255, 0, 0, 255}));
  Key(*mode, '1');
  // Each digit toggles only its own group, so the bottom stays outlined.
  EXPECT_FALSE(model.GetTopKit().GetOutlineEnable()) << "a second press takes the outline off";
  EXPECT_TRUE(model.GetBottomKit().GetOutlineEnable());
  EXPECT_FALSE(mode->GetOutlineFlag(0));
}

TEST_F(DesignerTest, TheReportToggleWorksOnlyOnceTheModeIsOpen) {
  auto* mode = new SpecialDesignerMode();
  mode->StartInParent(root_, std::wstring());
  // In the open state the report click is not handled, and the report stays hidden and disabled.
  ASSERT_TRUE(Reach(*mode, GameMode::kOpen));
  zs::SDHtmlActor& report = mode->GetReportView();
  EXPECT_FALSE(Click(*mode, SpecialDesignerMode::kReportClick));
  EXPECT_FALSE(report.IsVisible());
  EXPECT_FALSE(report.IsEnabled());

  // Once the mode is working, the report sits under the screen script's sdm_content item.
  ASSERT_TRUE(Reach(*mode, SpecialDesignerMode::kWorking));
  EXPECT_EQ(report.GetParent(), mode->FindItem(L"sdm_content"));
  EXPECT_TRUE(Click(*mode, SpecialDesignerMode::kReportClick));
  EXPECT_TRUE(report.IsVisible());
  EXPECT_TRUE(report.IsEnabled());
  // Waiting for the working state again after each click lets any switch the click started settle
  // before the next click.
  ASSERT_TRUE(Reach(*mode, SpecialDesignerMode::kWorking));
  EXPECT_TRUE(Click(*mode, SpecialDesignerMode::kReportClick));
  EXPECT_FALSE(report.IsVisible());
  EXPECT_FALSE(report.IsEnabled());

  ASSERT_TRUE(Reach(*mode, SpecialDesignerMode::kWorking));
  EXPECT_TRUE(Click(*mode, SpecialDesignerMode::kCloseClick));
  // Cycles at most 50 times, and stops early once no designer remains.
  for (int i = 0; i < 50 && GetSpecialDesignerMode(); ++i) CycleOnce();
  EXPECT_EQ(GetSpecialDesignerMode(), nullptr) << "the mode ends after its close";
}

#ifdef ZS_DESIGNER_HELPER_STANDIN
template <typename F>
F StandIn(const char* name) {
  // Looks up an export of the helper library by name and casts it to the function type F.
  return reinterpret_cast<F>(GetProcAddress(LoadLibraryW(L"VGG3HelperDLL.dll"), name));
}

TEST_F(DesignerTest, TheBridgeGetsTheLinkThenDescriptionsThenHairsAndIsClosedWithOleOnce) {
  LoadHelperBridgeDll();
  ASSERT_NE(GetOpenBridge(), nullptr);
  const auto journal = StandIn<StandInJournalFunction>("VGG3StandIn_Journal");
  // The journal is cleared so it holds only what starting this designer records.
  StandIn<StandInClearJournalFunction>("VGG3StandIn_ClearJournal")();
  const int oleStarts = zs::win32::GetOleInitializeCount();
  const int oleEnds = zs::win32::GetOleUninitializeCount();

  SpecialDesignerMode* mode = StartDesigner();
  ASSERT_NE(mode, nullptr);
  EXPECT_NE(mode->GetExtras()->GetBridge(), nullptr);
  EXPECT_EQ(zs::win32::GetOleInitializeCount(), oleStarts + 1);
  // The expected order: the bridge is opened and linked, then each gender's model descriptions are
  // added, then each gender's hairs.
  EXPECT_EQ(std::string(journal()),
            "OpenBridge\nSetLink\n"
            "AddModelDescription female looks.xml:desc_female\n"
            "AddModelDescription male looks_male.xml:desc_male\n"
            "AddModelHair female looks.xml:hair_long\n"
            "AddModelHair male looks.xml:hair_short\n");
  EndDesigner();
  // Only the text from the last male hair entry onward is compared, so the close shows as the
  // single entry after the lists.
  EXPECT_EQ(std::string(journal()).substr(std::string(journal()).rfind("AddModelHair male")),
            "AddModelHair male looks.xml:hair_short\nCloseBridge\n");
  // OLE is initialised once for the designer's life and uninitialised once when it ends.
  EXPECT_EQ(zs::win32::GetOleInitializeCount(), oleStarts + 1);
  EXPECT_EQ(zs::win32::GetOleUninitializeCount(), oleEnds + 1);
}
#endif

}  // namespace
}  // namespace studiotest
