// The end-game ceremony: the player's best models stand on the nubs lowest score first, light up
// as their labels are revealed (the best one with two effects), camera flashes go off at the crowd
// points, the title takes the player's name, and the leave button works once.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "framework/Actor.h"
#include "framework/ItemRef.h"
#include "framework/resources/ResourceManager.h"
#include "game/modes/EndGameMode.h"
#include "shell/system/DebugStream.h"
#include "tests/game/ModeScreenFixture.h"
#include "tests/support/SourceFolder.h"
#include "widgets/modifiers/ColorModifier.h"
#include "widgets/particles/ParticleRect.h"
#include "widgets/text/Label.h"

namespace modetest {
namespace {

// The stage: a nub and a label per slot (slots left out have neither nub nor anything else),
// the title and the button.
// The game data's own flash script, for the stage below.
std::string DataFlashScript() {
  // Reads the whole data file through its stream buffer, then cuts out the
  // crowd_camera_flash_script element with both its tags; if either tag is not found it returns an
  // empty string, which the caller's assertion turns into a failure.
  std::ostringstream text;
  text << std::ifstream(zs::test::SourceFolder() + "/assets/xml/scripts/EndGameMode.xml").rdbuf();
  const std::string all = text.str();
  const std::string open = "<crowd_camera_flash_script>", close = "</crowd_camera_flash_script>";
  const size_t from = all.find(open), to = all.find(close);
  if (from == std::string::npos || to == std::string::npos) return {};
  // The length runs from the opening tag to the end of the closing one: with the open tag at 10,
  // the close tag at 50 and a close tag of 28 characters, 68 characters are taken.
  return all.substr(from, to + close.size() - from);
}

// A missingNub of 0 matches no slot, since slots run 1 to 8, so every nub is made. An empty
// flashScript is replaced by a stub that creates one Actor whose name and position come from the
// _SM2_ strings.
std::string Stage(const std::wstring& title, int missingNub = 0, const std::string& flashScript = "") {
  std::string items;
  for (int j = 1; j <= 8; ++j) {
    const std::string n = std::to_string(j);
    // The position is the slot number followed by "0,10", so slot 3's nub stands at (30, 10). A
    // skipped nub still gets its label on the next line.
    if (j != missingNub) items += R"(<NewItem itemType="Actor" name="modelNub_)" + n + R"(_target" position=")" + n + R"(0,10"/>)";
    items += R"(<NewItem itemType="Label" name="score_label_)" + n + R"(" text="script text" alpha="255"/>)";
  }
  // Each wide character is copied into a char, so only titles whose characters fit in a char reach
  // the script unchanged.
  std::string narrowTitle(title.begin(), title.end());
  return R"(<scripts><setup><init>)" + items + R"(<NewItem itemType="Label" name="title_text" text=")" + narrowTitle +
         R"("/><NewItem itemType="Button" name="leave" clickID="2099"/></init><state><ChangeState/></state></setup>
    <open><state><ChangeState/></state></open>
    <close><state><ChangeState/></state></close>
    <shutdown><state><ChangeState/></state></shutdown>
    )" + (flashScript.empty() ? R"(<crowd_camera_flash_script><init><NewItem itemType="Actor" name="#_SM2_NAME_"
      x="#_SM2_X_" y="#_SM2_Y_"/></init></crowd_camera_flash_script>)" : flashScript) + R"(
  </scripts>)";
}

class EndGameTest : public ModeScreenTest {
 protected:
  void SetUp() override {
    ModeScreenTest::SetUp();
    // Saved records become plain actors; "random" models are told apart by their alpha.
    ModelHolder::SetModelActorMaker([this](const ModelRecord* record) -> zs::Actor* {
      if (!record && !randomModels_) return nullptr;
      auto* actor = new zs::Actor();
      actor->SetAlpha(record ? 255 : 200);
      return actor;
    });
  }
  void TearDown() override {
    ModelHolder::SetModelActorMaker(nullptr);
    ModeScreenTest::TearDown();
  }

  // The stage file is rewritten on every call, so the title, the missing nub and the flash script
  // apply to this start only.
  EndGameMode* Start(const std::wstring& title = L"Congratulations, %s!", int missingNub = 0,
                     const std::string& flashScript = "") {
    WriteFile("xml/scripts/EndGameMode.xml", Stage(title, missingNub, flashScript));
    auto* mode = new EndGameMode();
    EXPECT_TRUE(StartAndReach(mode, GameMode::kFirstModeState));
    return mode;
  }
  // A missing label yields "(none)", so a failed lookup shows up as a mismatch rather than a
  // crash.
  std::wstring LabelText(int j) {
    auto* label = Find<zs::Label>(L"score_label_" + std::to_wstring(j));
    return label ? label->GetText() : L"(none)";
  }
  zs::Actor* Model(int j) { return Find<zs::Actor>(L"model_" + std::to_wstring(j)); }
  void Reveal(int j, int alpha) { Find<zs::Label>(L"score_label_" + std::to_wstring(j))->SetAlpha(alpha); }

  // This must be set before Start, because the maker reads it when the mode builds its models.
  bool randomModels_ = true;
};

TEST_F(EndGameTest, EightSavedModelsStandLowestFirstAndLightUpAsTheirLabelsShow) {
  for (int score : {4000, 1500, 900, 12000, 2500, 900, 7000, 3000}) {
    ModelRecord record = Record(score);
    profile_->GetModelHolder().Add(&record);
  }
  EndGameMode* mode = Start();
  // The gallery itself is sorted, equal scores in their order.
  ASSERT_EQ(profile_->GetModelHolder().GetCount(), 8);
  EXPECT_EQ(profile_->GetModelHolder().GetScore(0), 900);
  EXPECT_EQ(profile_->GetModelHolder().GetScore(7), 12000);
  // The two 900s sort ahead of 1,500 and keep their insertion order, and scores are shown with
  // thousands separators.
  const wchar_t* expected[] = {L"900", L"900", L"1,500", L"2,500", L"3,000", L"4,000", L"7,000", L"12,000"};
  for (int j = 1; j <= 8; ++j) {
    EXPECT_EQ(LabelText(j), expected[j - 1]) << j;
    EXPECT_EQ(Find<zs::Label>(L"score_label_" + std::to_wstring(j))->GetAlpha(), 0) << j;
    zs::Actor* model = Model(j);
    ASSERT_NE(model, nullptr) << j;
    EXPECT_EQ(model->GetParent(), root_->FindItem(L"modelNub_" + std::to_wstring(j) + L"_target"));
    EXPECT_EQ(model->GetColor(), zs::Color(60, 60, 60, 255));
    // Every model starts dark grey at the same offset inside its own nub, whatever its score.
    EXPECT_EQ(model->GetPosition(), zs::Point(-4, 45));
  }
  EXPECT_EQ(mode->GetCeremonyModels().size(), 8u);
  EXPECT_EQ(Played(L"stage_4"), 1);

  // A label short of 60 lights nothing; at 60 its model starts towards white, once.
  Reveal(1, 59);
  // Both labels are revealed in the same frame, so only the 60 threshold separates the two
  // outcomes.
  Reveal(2, 60);
  CycleAt(now_ += 20);
  EXPECT_EQ(Model(1)->GetColor(), zs::Color(60, 60, 60, 255));
  EXPECT_NE(Model(2)->GetColor().r, 60);
  EXPECT_NE(Model(2)->GetModifier(zs::kTypeModifier), nullptr);
  EXPECT_EQ(mode->GetWinnerEffectBack(), nullptr);
  // 1100 ms later the model has finished brightening and is fully white.
  CycleAt(now_ += 1100);
  EXPECT_EQ(Model(2)->GetColor(), zs::Color(255, 255, 255, 255));

  // Slot 8 holds the highest score, so revealing its label is what starts the winner's two
  // effects.
  Reveal(8, 255);
  CycleAt(now_ += 20);
  zs::ParticleRect* back = mode->GetWinnerEffectBack();
  zs::ParticleRect* front = mode->GetWinnerEffectFront();
  ASSERT_NE(back, nullptr);
  ASSERT_NE(front, nullptr);
  EXPECT_EQ(back->GetParent(), mode);
  EXPECT_EQ(front->GetParent(), mode);
  // The back effect sits at priority 95 and the front one at 20000, so they are layered on either
  // side of the stage.
  EXPECT_EQ(back->GetPriority(), 95);
  EXPECT_EQ(front->GetPriority(), 20000);
  EXPECT_EQ(back->GetPosition(), zs::Point(0, -100));
  EXPECT_NE(back->FindSystem(0), nullptr);
  EXPECT_NE(front->FindSystem(0), nullptr);
}

TEST_F(EndGameTest, ModelsAndEffectsAScriptDeletesAreNotDeletedAgainByTheMode) {
  EndGameMode* mode = Start();
  ASSERT_NE(Model(3), nullptr);
  DeleteByScript(L"model_3");
  EXPECT_EQ(Model(3), nullptr);
  // Index 2 of the ceremony list is slot 3, and its reference reads as empty once the script
  // deletes the item.
  EXPECT_FALSE(mode->GetCeremonyModels()[2]);
  Reveal(8, 255);
  CycleAt(now_ += 20);
  zs::ParticleRect* front = mode->GetWinnerEffectFront();
  ASSERT_NE(front, nullptr);
  front->SetName(L"winner_front");
  DeleteByScript(L"winner_front");
  EXPECT_EQ(mode->GetWinnerEffectFront(), nullptr);
  // The mode deletes what is left of its own, once.
  zs::ItemRef<zs::Actor> kept = mode->GetCeremonyModels()[0];
  ASSERT_TRUE(kept);
  delete mode;
  EXPECT_FALSE(kept);
}

TEST_F(EndGameTest, FewSavedModelsLeaveRandomModelsScoringZeroOrEmptySlotsWithoutThem) {
  for (int score : {300, 100, 200}) {
    ModelRecord record = Record(score);
    profile_->GetModelHolder().Add(&record);
  }
  EndGameMode* mode = Start();
  // The three saved scores fill slots 1 to 3; the remaining five slots get random models that
  // score 0.
  const wchar_t* expected[] = {L"100", L"200", L"300", L"0", L"0", L"0", L"0", L"0"};
  for (int j = 1; j <= 8; ++j) {
    EXPECT_EQ(LabelText(j), expected[j - 1]) << j;
    ASSERT_NE(Model(j), nullptr) << j;
    EXPECT_EQ(Model(j)->GetAlpha(), j <= 3 ? 255 : 200) << "saved or random, slot " << j;
  }
  // The random winner still gets the effects.
  Reveal(8, 100);
  CycleAt(now_ += 20);
  EXPECT_NE(mode->GetWinnerEffectFront(), nullptr);
}

TEST_F(EndGameTest, WithoutRandomModelsTheEmptySlotsStayEmpty) {
  randomModels_ = false;
  ModelRecord record = Record(500);
  profile_->GetModelHolder().Add(&record);
  EndGameMode* mode = Start();
  EXPECT_NE(Model(1), nullptr);
  // Slots left without a model stay empty, but their labels still show 0, and with no model in
  // slot 8 no winner effects start.
  EXPECT_EQ(Model(2), nullptr);
  EXPECT_EQ(mode->GetCeremonyModels().size(), 1u);
  EXPECT_EQ(LabelText(2), L"0");
  Reveal(8, 255);
  CycleAt(now_ += 20);
  EXPECT_EQ(mode->GetWinnerEffectBack(), nullptr);
}

TEST_F(EndGameTest, AMissingNubLeavesItsSlotOutEntirely) {
  for (int score = 1; score <= 8; ++score) {
    ModelRecord record = Record(score * 10);
    profile_->GetModelHolder().Add(&record);
  }
  // The scores are 10 to 80. Slot 6 still shows 60, so a missing nub does not shift the later
  // scores down a slot. Slot 5's label keeps its script text and alpha.
  EndGameMode* mode = Start(L"Hi", 5);
  EXPECT_EQ(Model(5), nullptr);
  EXPECT_EQ(LabelText(5), L"script text");
  EXPECT_EQ(Find<zs::Label>(L"score_label_5")->GetAlpha(), 255);
  EXPECT_EQ(LabelText(6), L"60");
  EXPECT_EQ(mode->GetCeremonyModels().size(), 7u);
}

TEST_F(EndGameTest, TheTitleTakesThePlayersNameOnceAndKeepsEverythingElse) {
  const struct {
    std::wstring title, shown;
  } cases[] = {
      {L"Congratulations, %s!", L"Congratulations, Anna!"},
      {L"%ls wins", L"Anna wins"},
      {L"100%% %s", L"100% Anna"},
      {L"%d stars for %s", L"%d stars for Anna"},
      {L"No marker", L"No marker"},
      {L"%s and %s", L"Anna and %s"},
      {L"%%s is not a marker", L"%s is not a marker"},
      {L"ends in %", L"ends in %"},
      {L"%n%x%p", L"%n%x%p"},
  };
  // Only the first %s or %ls takes the name, %% becomes %, and any other marker, a second %s or a
  // trailing % stays as written.
  for (const auto& c : cases) EXPECT_EQ(EndGameMode::FormatTitle(c.title, L"Anna"), c.shown) << c.shown;
  // A name that looks like a marker is not read as one.
  EXPECT_EQ(EndGameMode::FormatTitle(L"Bravo %s, %s", L"%s%%"), L"Bravo %s%%, %s");
  Start(L"Congratulations, %s!");
  EXPECT_EQ(Find<zs::Label>(L"title_text")->GetText(), L"Congratulations, Anna!");
}

TEST_F(EndGameTest, AFlashGoesToTheCrowdPointLessTwoHundredTwentyTwo) {
  EndGameMode* mode = Start();
  mode->StartFlash(0);
  zs::ResourceManager* resources = zs::GetResourceManager();
  // The mode puts the flash's name and coordinates into the resource strings, and the script's #
  // references then read them.
  EXPECT_EQ(resources->GetString(L"_SM2_NAME_", L""), L"EndGameMode_temp");
  EXPECT_EQ(resources->GetString(L"_SM2_X_", L""), L"-169");
  EXPECT_EQ(resources->GetString(L"_SM2_Y_", L""), L"48");
  zs::Item* flash = nullptr;  // the newest flash
  for (zs::Item* child : mode->GetChildren()) {
    if (child->GetName() == L"EndGameMode_temp") flash = child;
  }
  ASSERT_NE(flash, nullptr);
  EXPECT_EQ(flash->GetPosition(), zs::Point(-169, 48));
  // Flashes keep coming, never closer than 200 ms apart.
  int flashes = 0;
  // 250 frames of 20 ms cover 5000 ms. Flashes are counted and then deleted in each frame, so no
  // flash is counted twice.
  for (int i = 0; i < 250; ++i) {
    CycleAt(now_ += 20);
    for (zs::Item* child : mode->GetChildren()) flashes += child->GetName() == L"EndGameMode_temp" ? 1 : 0;
    // The children are copied first because deleting a child changes the list being walked.
    for (zs::Item* child : std::vector<zs::Item*>(mode->GetChildren())) {
      if (child->GetName() == L"EndGameMode_temp") delete child;
    }
  }
  // The bounds allow one flash per 740 ms at least (6 in 5000 ms) and one per 200 ms at most (26).
  EXPECT_GE(flashes, 5000 / 740);
  EXPECT_LE(flashes, 5000 / 200 + 1);
}

// The data's flash fades out and takes its own item away, leaving the stage as it was.
TEST_F(EndGameTest, TheGamesFlashScriptRemovesOnlyItsFlash) {
  const std::string flash = DataFlashScript();
  ASSERT_FALSE(flash.empty());
  // A reference is used so the loop stops, and the assertion fails, if the mode deletes itself
  // during the 4000 ms.
  zs::ItemRef<EndGameMode> mode = Start(L"Hi", 0, flash);
  for (int i = 0; i < 200 && mode; ++i) CycleAt(now_ += 20);
  ASSERT_TRUE(mode) << "the ceremony stays until its button is clicked";
  int flashes = 0;
  for (zs::Item* child : mode->GetChildren()) flashes += child->GetName() == L"EndGameMode_temp" ? 1 : 0;
  // Since each faded flash removes itself, no more than three are alive at any one time.
  EXPECT_LE(flashes, 3) << "flashes go once faded";
  // The flash script's deletions must not reach other stage items such as the nubs.
  EXPECT_NE(root_->FindItem(L"modelNub_1_target"), nullptr);
}

TEST_F(EndGameTest, TheLeaveButtonWorksOnceAndOnlyAsAClick) {
  EndGameMode* mode = Start();
  // The extra argument makes this a double click, as the message says, and it is refused.
  EXPECT_FALSE(Click(*mode, 2099, 25)) << "a double click is not taken";
  EXPECT_TRUE(Click(*mode, 2099));
  // The second click is accepted, but the menu music still plays only once.
  EXPECT_TRUE(Click(*mode, 2099)) << "a second click in the same frame is taken and does nothing";
  EXPECT_EQ(Played(L"MUSIC_MainMenu"), 1);
  CycleAt(now_ += 20);
  // The close state is reached only at the next frame; clicking after that does not play the music
  // again.
  ASSERT_EQ(mode->GetState(), GameMode::kClose);
  EXPECT_TRUE(Click(*mode, 2099));
  EXPECT_EQ(Played(L"MUSIC_MainMenu"), 1);
}

}  // namespace
}  // namespace modetest
