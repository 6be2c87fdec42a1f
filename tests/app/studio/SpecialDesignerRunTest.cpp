// The special designer mode in the real game: reached with Ctrl on the main menu's play button in
// developer mode, dressed through the helper library's link, its outline and report buttons,
// the layering key and the rules file written to and read from the user folder, and the way back
// to the main menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/catalog/SpecialCaseTable.h"
#include "framework/RootItem.h"
#include "framework/clocks/ClockHandler.h"
#include "game/Velas3Script.h"
#include "model/ConstantlyScoringDressedModelActor.h"
#include "platform/d3d8/D3D8TestHooks.h"
#include "platform/vgg3helper/VGG3HelperDLL.h"
#include "platform/win32/WinModule.h"
#include "platform/window/InputInjection.h"
#include "render/DisplayDX.h"
#include "shell/ApplicationWin32.h"
#include "studio/SpecialDesignerMode.h"
#include "tests/app/runway/LevelRoadFixture.h"

namespace {

namespace fs = std::filesystem;
using zs::apptest::LevelRoad;

// Set-1 scan codes, the form InjectKey takes; kCtrl is also held around other keys by WithCtrl.
constexpr UINT kCtrl = 0x1D, kOne = 0x02, kC = 0x2E, kF6 = 0x40, kF8 = 0x42;

// The window is looked up on each call, so injected input goes to whatever display the application
// has at that moment.
HWND Window() { return zs::GetApplication()->GetDisplay()->GetWindow(); }
void Hold(UINT scanCode, bool down) { winlayer::InjectKey(Window(), scanCode, false, down); }
void Press(UINT scanCode) {
  Hold(scanCode, true);
  Hold(scanCode, false);
}
// Ctrl goes down before the key and up after it, so the game reads the key with Ctrl held:
// WithCtrl(kC) sends Ctrl down, C down, C up, Ctrl up.
void WithCtrl(UINT scanCode) {
  Hold(kCtrl, true);
  Press(scanCode);
  Hold(kCtrl, false);
}

// Looks up the named export of the helper library and casts it to F; a missing export gives null,
// which the test asserts against before any call.
template <typename F>
F StandIn(const char* name) {
  return reinterpret_cast<F>(GetProcAddress(LoadLibraryW(L"VGG3HelperDLL.dll"), name));
}

// The report's white page covers the right of the screen, with the score's first line (dark text)
// at its top.
bool ReportShowsScore() {
  // Without a presented frame this returns false, so a step waiting on it simply tries again on a
  // later frame.
  d3d8test::Frame frame;
  if (!d3d8test::ReadPresentedFrame(frame)) return false;
  const auto dark = [](uint32_t c) { return (c >> 16 & 255) < 100 && (c >> 8 & 255) < 100 && (c & 255) < 100; };
  // Only the low 24 bits are compared, so alpha is ignored and the point must be pure white.
  if ((frame.At(760, 300) & 0xffffff) != 0xffffff) return false;
  // One dark pixel anywhere in this 200 by 25 band is enough to count as the score's text.
  for (int y = 25; y < 50; ++y) {
    for (int x = 320; x < 520; ++x) {
      if (dark(frame.At(x, y))) return true;
    }
  }
  return false;
}

class Designer : public LevelRoad {};

TEST_F(Designer, CtrlOnPlayOpensTheDesignerWhichTheLinkDressesAndWhoseKeysEditTheRulesFile) {
  // Both exports are fetched before the game runs, because the steps' lambdas call them while the
  // designer is up.
  const auto dress = StandIn<StandInDressModelFunction>("VGG3StandIn_DressModel");
  const auto journal = StandIn<StandInJournalFunction>("VGG3StandIn_Journal");
  ASSERT_TRUE(dress && journal) << "the stand-in helper library lies beside the test program";
  MakePlayer("Lea");
  const fs::path rulesFile = UserFile("config/clothing/ClothingSpecialCases.xml");
  SpecialDesignerMode* designer = nullptr;
  Development::ConstantlyScoringDressedModelActor* model = nullptr;
  bool modelShown = false, reportHidden = false, topOutlined = false;
  bool reportShownAtFirst = true, runsWhileInactive = false;
  std::wstring topKit, bottomKit;
  bool ruleAdded = false, ruleGone = false, ruleReadBack = false;
  const bool ran = RunSteps({
      {"the main menu comes up", [] { return MenuIdle(); },
       [] {
         // Developer mode is set and Ctrl pressed before the click; Ctrl stays down until the
         // designer takes clicks, where the next step lifts it.
         Script()->SetDeveloperMode(true);
         Hold(kCtrl, true);
         ClickItem(L"mainmenu_play_button");
       }},
      {"the designer takes clicks", [] { return Interactive(SpecialDesignerMode::kName); },
       [&] {
         Hold(kCtrl, false);
         designer = GetSpecialDesignerMode();
         model = designer->GetModel();
         modelShown = Visible(L"model") && !Mode(L"LevelSelectionMode");
         reportHidden = !designer->GetReportView().IsVisible();
         // Taken while the report is still hidden, so it must be false; a later step must then see
         // the score, which shows the check tells the two frames apart.
         reportShownAtFirst = ReportShowsScore();
         // The helper library's window taking the focus leaves the designer running.
         Script()->OnDeactivate();
         // A pause count of zero and the same designer object after OnDeactivate show that losing
         // focus paused nothing and closed nothing.
         const auto* clock = dynamic_cast<zs::ClockHandler*>(zs::GetRootItem()->GetHandler(zs::kTypeClockHandler));
         runsWhileInactive = clock && clock->GetPauseCount() == 0 && GetSpecialDesignerMode() == designer;
         Script()->OnReactivate();
         // Key 1 is pressed before the link has put on any top, and only then is the report
         // opened.
         Press(kOne);
         ClickItem(L"sdm_report_button");
       }},
      {"the report shows", [&] { return designer->GetReportView().IsVisible() && Interactive(SpecialDesignerMode::kName); },
       [&] {
         // Each call passes only a gender, a slot and an item, with every other argument null; the
         // step after next waits until the model's top matches the first item.
         dress("female", nullptr, nullptr, "shirt", "f_tee_green_item", nullptr, nullptr, nullptr, nullptr);
         dress("female", nullptr, nullptr, "pants", "f_jeans_blue_item", nullptr, nullptr, nullptr, nullptr);
         dress("female", nullptr, nullptr, "shoes", "f_sneakers_white_item", nullptr, nullptr, nullptr, nullptr);
       }},
      {"the report shows the model's score", [] { return ReportShowsScore(); }, {}},
      {"the model wears what the link gave", [&] { return model->GetTop() == L"f_tee_green_item"; },
       [&] {
         topOutlined = model->GetTopKit().GetOutlineEnable();
         topKit = model->GetTopKit().GetKit();
         bottomKit = model->GetBottomKit().GetKit();
         // The table is cleared first so that finding the pair later depends only on Ctrl+C;
         // Ctrl+F8 then writes the file the next step waits for.
         GetSpecialCaseTable().Clear();
         WithCtrl(kC);
         WithCtrl(kF8);
       }},
      {"the rules file is written", [&] { return fs::exists(rulesFile); },
       [&] {
         ruleAdded = GetSpecialCaseTable().Find(istring(topKit), istring(bottomKit)) != nullptr;
         // A second Ctrl+C on the same pair removes it, as the next step's condition expects.
         WithCtrl(kC);
       }},
      {"the rule is taken away", [&] { return GetSpecialCaseTable().Find(istring(topKit), istring(bottomKit)) == nullptr; },
       [&] {
         ruleGone = true;
         // Ctrl+F6 reads the rules file back, so the pair coming back shows the written file held
         // it.
         WithCtrl(kF6);
       }},
      {"the rules file is read back", [&] { return GetSpecialCaseTable().Find(istring(topKit), istring(bottomKit)); },
       [&] {
         ruleReadBack = true;
         ClickItem(L"sdm_close_button");
       }},
      {"back at the main menu", [] { return MenuIdle() && !GetSpecialDesignerMode(); }, {}},
  });
  ASSERT_TRUE(ran) << failedStep_;
  EXPECT_TRUE(modelShown);
  EXPECT_TRUE(reportHidden) << "the report starts hidden";
  EXPECT_TRUE(topOutlined) << "key 1 outlines the top, also one the link puts on later";
  EXPECT_FALSE(reportShownAtFirst);
  EXPECT_TRUE(runsWhileInactive);
  EXPECT_FALSE(topKit.empty());
  EXPECT_TRUE(ruleAdded);
  EXPECT_TRUE(ruleGone);
  EXPECT_TRUE(ruleReadBack);
  // Read after Run has returned: the file on disk still names the top's kit.
  const std::string rules = ReadText(rulesFile);
  EXPECT_NE(rules.find(std::string(topKit.begin(), topKit.end())), std::string::npos) << rules;
  const std::string calls = journal();
  // The journal must hold these three calls in a row and end with CloseBridge, so shutting down
  // closed the link last.
  EXPECT_NE(calls.find("OpenBridge\nSetLink\nAddModelDescription female"), std::string::npos) << calls;
  EXPECT_EQ(calls.substr(calls.size() - std::string("CloseBridge\n").size()), "CloseBridge\n") << calls;
}

}  // namespace
