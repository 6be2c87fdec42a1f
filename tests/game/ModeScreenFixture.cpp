/*
 * Builds and takes down the between-level mode fixture and gives tests small helpers to drive a
 * mode. SetUp runs the base setup first so the root exists, then installs the widget factories,
 * clears the levels, hangs a cue probe named "flow" under the root, makes a profile and a runway,
 * and routes every played sound id into played_. TearDown removes these in roughly the reverse
 * order. Tests then write data files, start a mode, and advance the fixture's clock in 20 ms
 * cycles until the mode settles.
 */
#include "tests/game/ModeScreenFixture.h"

#include "data/ZuvoResourceRegistry.h"
#include "framework/ItemFactory.h"
#include "framework/handlers/EventManager.h"
#include "framework/modifiers/ModifierFactory.h"
#include "game/GameSoundDirector.h"
#include "levels/LevelFactories.h"
#include "levels/stages/StageList.h"
#include "platform/win32/Utf8.h"
#include "shell/Event.h"

namespace modetest {

void ModeScreenTest::SetUp() {
  ScriptTest::SetUp();
  zs::SetItemFactory(&widgets_);
  zs::SetModifierFactory(&modifiers_);
  ResetLevels();
  // The root both parents and owns the probe, so flow_ is only a non-owning pointer that the
  // fixture never deletes.
  flow_ = new zs::itemtest::CueProbe(L"flow");
  root_->AddChild(flow_);
  root_->AddOwnedItem(flow_);
  profile_ = std::make_unique<PlayerProfile>(files_.get());
  profile_->SetName(L"Anna");
  runway_ = std::make_unique<FakeRunway>();
  GameSoundDirector director;
  // The lambda captures this while the director is installed globally, so TearDown must install an
  // empty director before the fixture goes away.
  director.play = [this](const std::wstring& id, float, const std::wstring&) { played_.push_back(id); };
  InstallGameSoundDirector(director);
  SetFrameTime(now_);
}

void ModeScreenTest::TearDown() {
  InstallGameSoundDirector({});
  root_->RemoveItem(false);
  runway_.reset();
  profile_.reset();
  GetStageList().Clear();
  GetResourceRegistry().ResetForTests();
  ScriptTest::TearDown();
}

ModelRecord ModeScreenTest::Record(int32_t score, const std::wstring& description) {
  ModelRecord record;
  record.score = score;
  record.modelDescription = description;
  // Gives each record a score-derived item in slot 1: Record(500) puts L"top_500" there.
  record.items[1] = L"top_" + std::to_wstring(score);
  return record;
}

// The event goes straight to the mode's own HandleEvent rather than through the root, and the
// result says whether the mode took it.
bool ModeScreenTest::Click(zs::Item& mode, int32_t code, int kind) {
  zs::Event event;
  event.SetEventType(kind);
  event.SetEventInt(zs::kPropFrameworkP0, code);
  return mode.HandleEvent(event);
}

void ModeScreenTest::ResetLevels() {
  GetResourceRegistry().ResetForTests();
  RegisterLevelFactories(GetResourceRegistry());
  GetStageList().Clear();
}

void ModeScreenTest::DefineLevel(const std::vector<int32_t>& starPoints) {
  std::string stars;
  for (int32_t points : starPoints) stars += "<star score=\"" + std::to_string(points) + "\"/>";
  std::string level = "<defs><level name=\"T 0\">";
  if (!starPoints.empty()) level += "<levelStarPoints>" + stars + "</levelStarPoints>";
  // New files each time: the resource manager keeps the documents it has read.
  static int definitions = 0;
  const std::string folder = "levels" + std::to_string(++definitions) + "/";
  WriteFile(folder + "T 0.xml", level + "</level></defs>");
  const std::string stages = "stages" + std::to_string(definitions) + ".xml";
  // The stage's path is the folder written for this call, so its levelRef resolves to that
  // folder's "T 0.xml": the second call writes levels2/T 0.xml and stages2.xml.
  WriteFile(stages, R"(<defs><stage name="T Stage" path=")" + folder + R"("><levelRef name="T 0"/></stage></defs>)");
  LoadResourceFile(istring(Utf8ToWide(stages)));
}

bool ModeScreenTest::StartAndReach(GameMode* mode, int32_t state) {
  mode->StartInParent(root_, L"flow");
  return Reach(mode, state);
}

// The state is checked before each cycle, so a mode already settled returns true without moving
// the clock. Otherwise each try adds 20 ms, giving at most 400 cycles, or 8000 ms of frame time.
bool ModeScreenTest::Reach(GameMode* mode, int32_t state) {
  for (int i = 0; i < 400; ++i) {
    if (mode->GetState() == state && !mode->HasPendingSwitch()) return true;
    now_ += 20;
    CycleAt(now_);
  }
  return false;
}

void ModeScreenTest::DeleteByScript(const std::wstring& name) {
  static int scripts = 0;
  // Each call writes a new numbered script file, and ":drop" selects that file's drop script,
  // whose init does the deletion. The cycle after the run lets the deletion take effect before the
  // caller looks.
  const std::string file = "xml/scripts/drop" + std::to_string(++scripts) + ".xml";
  WriteFile(file, "<scripts><drop><init><DeleteItem target=\"" + WideToUtf8(name) + "\"/></init></drop></scripts>");
  root_->RunScript(Utf8ToWide(file) + L":drop", std::wstring());
  CycleAt(now_ += 20);
}

// Counts exact matches among every id recorded since SetUp, so a sound that never played gives 0.
int ModeScreenTest::Played(const std::wstring& sound) const {
  int count = 0;
  for (const std::wstring& id : played_) count += id == sound ? 1 : 0;
  return count;
}

}  // namespace modetest
