/*
 * Builds a runway for tests without the screen script. SetUp sends every sound the game's director
 * plays into played_, makes a freshly reset player profile and sets the frame clock to now_.
 * DefineLevel parses a level element and registers it under its name, and StartRunway binds a new
 * runway to that name. StartRunway then adds the named items under the runway and its content
 * panel, runs SetupDone and enters play. Advance, Find, ShowFirstTip and Dress drive the started
 * runway. TearDown undoes SetUp in reverse order, deleting the runway first.
 */
#include "RoomsFixture.h"

#include "data/ZuvoResource.h"
#include "data/ZuvoResourceRegistry.h"
#include "framework/resources/XmlData.h"
#include "game/GameSoundDirector.h"
#include "game/Tutorial.h"
#include "levels/stages/RunwayLevelData.h"
#include "model/DressedModelActor.h"
#include "tests/support/OwnedChild.h"
#include "widgets/controls/Button.h"
#include "widgets/text/Label.h"
#include "widgets/text/TextBlock.h"

namespace runwaytest {

void RoomsTest::SetUp() {
  ScriptTest::SetUp();
  GetResourceRegistry().ResetForTests();
  GameSoundDirector sound;
  // Only the sound id is kept; the volume and the third argument are ignored.
  sound.play = [this](const std::wstring& id, float, const std::wstring&) { played_.push_back(id); };
  InstallGameSoundDirector(sound);
  profile_ = std::make_unique<PlayerProfile>();
  profile_->Reset();
  // The frame clock starts at now_ (1000), and Advance moves now_ and the clock together.
  SetFrameTime(now_);
}

void RoomsTest::TearDown() {
  // The runway is created with new in StartRunway and deleted here, not by root_; nulling it makes
  // a later delete of runway_ a no-op.
  delete runway_;
  runway_ = nullptr;
  profile_.reset();
  // The empty director replaces the one whose lambda captures this, so no later play call writes
  // into the fixture once it is gone.
  InstallGameSoundDirector({});
  GetResourceRegistry().ResetForTests();
  ScriptTest::TearDown();
}

void RoomsTest::DefineLevel(const std::wstring& name, const std::wstring& attributes, const std::wstring& board) {
  // The attributes and board text are pasted into the XML unescaped, so they must already be
  // well-formed attribute text and elements.
  const std::wstring xml = L"<level name=\"" + name + L"\" " + attributes +
                           L"><levelStarPoints><star score=\"100\"/><star score=\"200\"/><star score=\"300\"/>"
                           L"<star score=\"400\"/><star score=\"500\"/></levelStarPoints>"
                           L"<outfitStarPoints><star score=\"50\"/><star score=\"100\"/><star score=\"150\"/>"
                           L"<star score=\"200\"/><star score=\"250\"/></outfitStarPoints>"
                           L"<StyleBoard>" + board + L"</StyleBoard></level>";
  zs::XmlData element;
  // ASSERT_TRUE in a void function returns from it on failure, so a string that does not parse
  // registers nothing.
  ASSERT_TRUE(element.ParseText(xml, L"")) << "fixture level does not parse";
  auto level = std::make_shared<RunwayLevelData>();
  level->Parse(element);
  // It is registered under the same name as the element's name attribute, so StartRunway's
  // Bind(level) finds this record.
  GetResourceRegistry().DefineResource(istring(name), std::make_shared<ZuvoResource>(level));
}

namespace {

using zs::test::AddOwnedChild;

}  // namespace

RunwayMode* RoomsTest::StartRunway(const std::wstring& level) {
  runway_ = new RunwayMode();
  root_->AddChild(runway_);
  runway_->level.Bind(level);
  runway_->levelName = level;
  // The queue is cleared before filling, so it holds only the generated descriptions, one per
  // board entry.
  runway_->modelDescriptionQueue.clear();
  for (int i = 0; i < runway_->GetLevel().StyleEntryCount(); ++i) {
    runway_->modelDescriptionQueue.push_back(L"desc" + std::to_wstring(i));
  }
  for (const wchar_t* name : {L"runway_bg", L"runway_accessories_panel", L"runway_accessories_panel_shadow"}) {
    AddOwnedChild<zs::Actor>(runway_, name);
  }
  zs::Item* content = AddOwnedChild<zs::Item>(runway_, L"rwm_content");
  // Deep items sit in a panel of their own; the others are direct children.
  zs::Item* board = AddOwnedChild<zs::Item>(content, L"runway_scoreBoard");
  // The five star actors are numbered 0 to 4, matching the five level thresholds DefineLevel
  // writes.
  for (int i = 0; i < 5; ++i) AddOwnedChild<zs::Actor>(board, L"runway_scoreBoard_star_" + std::to_wstring(i));
  AddOwnedChild<zs::TextBlock>(board, L"runway_levelNumber");
  AddOwnedChild<zs::TextBlock>(board, L"runway_scoreCounter");
  for (const wchar_t* name : {L"runway_modelCounter", L"runway_timer", L"runway_model_sequense_0",
                              L"runway_model_sequense_1", L"runway_style_section_msg", L"runway_style_section_bonus"}) {
    AddOwnedChild<zs::Label>(content, name);
  }
  for (const wchar_t* name : {L"send_all_2_2_button", L"send_all_2_3_button", L"send_all_3_3_button"}) {
    AddOwnedChild<zs::Button>(content, name);
  }
  for (const wchar_t* name : {L"runway_model_pairs", L"runway_show_climax", L"runway_double_time"}) {
    AddOwnedChild<zs::Actor>(content, name);
  }
  // SetupDone runs only once every named item exists; the runway then goes straight to playing,
  // and one cycle at now_ runs the change before the test acts.
  runway_->SetupDone();
  runway_->GotoState(RunwayAccess::kPlaying, 0);
  CycleAt(now_);
  return runway_;
}

// now_ is moved before the cycle, so Advance(250) right after the start runs the tree at frame
// time 1250.
void RoomsTest::Advance(uint32_t ms) { CycleAt(now_ += ms); }

// This is null before StartRunway and after TearDown, which also makes Find return null.
zs::Item* RoomsTest::Content() const { return runway_ ? runway_->FindItem(L"rwm_content") : nullptr; }

zs::Point RoomsTest::ShowFirstTip() {
  TutorialManager& tips = runway_->GetTutorialManager();
  // The result is also (-1, -1) when ShowNext succeeds but no tip becomes current.
  if (!tips.ShowNext() || !tips.GetCurrent()) return zs::Point{-1, -1};
  return tips.GetCurrent()->GetAnchor();
}

void RoomsTest::Dress(int room, bool onePiece) {
  DressedModelActor* model = runway_->GetDressingRooms().GetRoom(room).GetModel();
  model->SetShoes(L"shoes_item");
  if (onePiece) {
    model->SetOnePiece(L"gown_item");
  } else {
    model->SetTop(L"top_item");
    model->SetBottom(L"bottom_item");
  }
  // Readiness is refreshed only after the whole outfit is set, so the room judges the complete
  // outfit rather than each piece alone.
  runway_->GetDressingRooms().GetRoom(room).UpdateReadiness();
}

}  // namespace runwaytest
