// Game modes step through their fixed phases (one state per cycle when a phase has no script,
// on the phase script's cue otherwise), end by cueing their target once and deleting themselves,
// and are started by the main flow above its menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ZuvoResourceRegistry.h"
#include "game/GameMode.h"
#include "game/GameSoundDirector.h"
#include "game/LiveModeInstance.h"
#include "game/Velas3Script.h"
#include "shell/system/Clock.h"
#include "tests/framework/ScriptFixture.h"
#include "widgets/screen/Velas3Node.h"

namespace {

using zs::itemtest::CueProbe;

// A mode whose phases run the scripts of "xml/scripts/<name>.xml", or none.
class ProbeMode : public GameMode {
 public:
  explicit ProbeMode(bool scripted, const std::wstring& name = L"ProbeMode") : scripted_(scripted) {
    SetName(name);
  }
  ProbeMode() : ProbeMode(false) {}
  ~ProbeMode() override {
    if (deleted) *deleted = true;
  }

  std::wstring GetSetupScriptId() const override { return Id(L"setup"); }
  std::wstring GetOpenScriptId() const override { return Id(L"open"); }
  std::wstring GetCloseScriptId() const override { return Id(L"close"); }
  std::wstring GetShutdownScriptId() const override { return Id(L"shutdown"); }

  bool* deleted = nullptr;

 private:
  std::wstring Id(const wchar_t* label) const { return scripted_ ? GetScriptId(label) : std::wstring(); }
  bool scripted_;
};

class GameModeTest : public zs::itemtest::ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    flow_ = new CueProbe(L"flow");
    root_->AddChild(flow_);
    root_->AddOwnedItem(flow_);
  }
  void TearDown() override {
    InstallGameSoundDirector({});
    ScriptTest::TearDown();
  }

  // The mode's state after each of n root cycles; -2 once it is gone.
  std::vector<int32_t> Cycles(GameMode* mode, int n, const bool& deleted) {
    std::vector<int32_t> states;
    for (int i = 0; i < n; ++i) {
      root_->Cycle();
      states.push_back(deleted ? -2 : mode->GetState());
    }
    return states;
  }

  CueProbe* flow_ = nullptr;
};

TEST_F(GameModeTest, WithoutScriptsEachPhaseTakesOneCycleAndTheEndCuesOnceAndDeletes) {
  bool deleted = false;
  auto* mode = new ProbeMode();
  mode->deleted = &deleted;
  // Without the size constants the mode takes the logical screen.
  EXPECT_EQ(mode->GetWidth(), 800);
  EXPECT_EQ(mode->GetHeight(), 600);
  mode->StartInParent(root_, L"flow");

  EXPECT_EQ(Cycles(mode, 5, deleted), (std::vector<int32_t>{0, 1, 2, 100, 100}));
  mode->GotoState(GameMode::kClose, 0);
  EXPECT_EQ(Cycles(mode, 4, deleted), (std::vector<int32_t>{3, 4, -2, -2}));

  ASSERT_EQ(flow_->senders.size(), 1u);
  EXPECT_EQ(flow_->senders[0], static_cast<zs::Base*>(mode));
  EXPECT_EQ(flow_->kinds[0], 0);
}

// Each phase's script plays its sound through "GameModeSFX" and its end moves the mode on; a
// cue from any other script changes nothing.
TEST_F(GameModeTest, PhaseScriptsMoveTheModeOnWhenTheyEnd) {
  WriteFile("xml/scripts/ScriptedMode.xml", R"xml(<scripts>
    <setup><state><Command type="GameModeSFX" target="$parent" sound="sfx_setup" cue="flow"/><ChangeState/></state></setup>
    <open><state><Command type="GameModeSFX" target="$parent" sound=""/><ChangeState/></state></open>
    <close><state><Command type="GameModeSFX" target="$parent" sound="sfx_close"/><ChangeState/></state></close>
    <shutdown><state><ChangeState/></state></shutdown>
  </scripts>)xml");
  std::vector<std::wstring> played;
  GameSoundDirector director;
  director.play = [&](const std::wstring& id, float volume, const std::wstring& cue) {
    played.push_back(id + L"/" + std::to_wstring(static_cast<int>(volume)) + L"/" + cue);
  };
  InstallGameSoundDirector(director);

  bool deleted = false;
  auto* mode = new ProbeMode(true, L"ScriptedMode");
  mode->deleted = &deleted;
  EXPECT_EQ(mode->GetSetupScriptId(), L"xml/scripts/ScriptedMode.xml:setup");
  mode->StartInParent(root_, L"flow");
  for (int i = 0; i < 12 && mode->GetState() != 100; ++i) root_->Cycle();
  ASSERT_EQ(mode->GetState(), 100);

  zs::Base stranger(L"xml/scripts/OtherMode.xml:close");
  mode->Cue(&stranger, 0, 0);
  mode->Cue(nullptr, 0, 0);
  root_->Cycle();
  EXPECT_EQ(mode->GetState(), 100);

  mode->GotoState(GameMode::kClose, 0);
  for (int i = 0; i < 12 && !deleted; ++i) root_->Cycle();
  EXPECT_TRUE(deleted);
  EXPECT_EQ(played, (std::vector<std::wstring>{L"sfx_setup/-1/flow", L"sfx_close/-1/"}));
  EXPECT_EQ(flow_->senders.size(), 1u);
}

TEST_F(GameModeTest, StartModePutsTheModeAboveTheMenuUnderTheScreenRoot) {
  // The boot makes the screen root on its loader thread; the main flow then puts it in the tree.
  Velas3Script::SetBootMinimumMs(0);
  auto* script = new Velas3Script();
  root_->AddChild(script);
  for (int i = 0; i < 500 && !(script->GetScreenRoot() && script->GetScreenRoot()->GetParent()); ++i) {
    SetFrameTime(static_cast<uint32_t>(i) * 50);
    root_->Cycle();
    zs::SleepMs(2);
  }
  Velas3Script::SetBootMinimumMs(5000);
  ASSERT_NE(script->GetScreenRoot(), nullptr);
  ProbeMode* byDefault = script->StartMode<ProbeMode>();
  ProbeMode* given = script->StartMode<ProbeMode>(42);

  EXPECT_EQ(script->GetMenu()->GetPriority(), 5000);
  EXPECT_EQ(byDefault->GetPriority(), 6000);
  EXPECT_EQ(given->GetPriority(), 42);
  EXPECT_EQ(byDefault->GetParent(), static_cast<zs::Item*>(script->GetScreenRoot()));
  EXPECT_EQ(byDefault->GetCueTarget(), L"Velas3Script");
  root_->Cycle();
  EXPECT_EQ(byDefault->GetState(), 0);

  // Deleting the script takes its screen root and the modes under it along.
  bool deleted = false;
  given->deleted = &deleted;
  delete script;
  EXPECT_TRUE(deleted);
}

TEST_F(GameModeTest, CueingAMissingTargetIsLoggedAndAnEmptyTargetCallsNobody) {
  auto* lost = new ProbeMode(false, L"LostMode");
  lost->StartInParent(root_, L"nobodyAtAll");
  lost->CueTarget(7, 1);
  EXPECT_TRUE(Logged(L"Cue target not found! LostMode is trying to cue nobodyAtAll"));

  auto* quiet = new ProbeMode(false, L"QuietMode");
  quiet->StartInParent(root_, L"");
  quiet->CueTarget(7, 1);
  EXPECT_FALSE(Logged(L"QuietMode is trying to cue"));

  auto* talker = new ProbeMode(false, L"TalkerMode");
  talker->StartInParent(root_, L"flow");
  talker->CueTarget(-1, 9);
  ASSERT_EQ(flow_->kinds.size(), 1u);
  EXPECT_EQ(flow_->kinds[0], -1);
  EXPECT_EQ(flow_->data[0], 9);
  delete lost;
  delete quiet;
  delete talker;
}

TEST_F(GameModeTest, ModesTakeTheirSizeFromTheConstants) {
  WriteFile("xml/constants.xml", R"xml(<constants>
    <int name="GameModeDefaultWidth" value="1024"/><int name="GameModeDefaultHeight" value="700"/>
  </constants>)xml");
  LoadResourceFile(istring(L"xml/constants.xml"));
  ProbeMode sized;
  GetResourceRegistry().UnloadResourceFile(istring(L"xml/constants.xml"));
  EXPECT_EQ(sized.GetWidth(), 1024);
  EXPECT_EQ(sized.GetHeight(), 700);
  ProbeMode fallback;
  EXPECT_EQ(fallback.GetWidth(), 800);
  EXPECT_TRUE(Logged(L"no constant GameModeDefaultHeight: game modes use 600"));
}

class ReplayedMode : public ProbeMode, public LiveModeInstance<ReplayedMode> {
 public:
  ReplayedMode() : LiveModeInstance(this) {}
};

// A replayed mode overlaps the old one's close: the old one's end must not blank the getter.
TEST_F(GameModeTest, AnOldInstanceEndingKeepsTheNewerOneLive) {
  auto* first = new ReplayedMode();
  auto* second = new ReplayedMode();
  EXPECT_EQ(ReplayedMode::GetLive(), second);
  delete first;
  EXPECT_EQ(ReplayedMode::GetLive(), second);
  delete second;
  EXPECT_EQ(ReplayedMode::GetLive(), nullptr);
}

}  // namespace
