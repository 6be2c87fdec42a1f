// The cutscene stage on a live root: scene files run through the game's commands, characters
// stand at the container's nubs, balloons are placed, sized and given tails toward the mouths,
// and the waits run on the runner's clock and are hurried by the player.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/TypeIds.h"
#include "framework/resources/XmlData.h"
#include "framework/scripts/ScriptCommand.h"
#include "framework/scripts/ScriptCommandFactory.h"
#include "game/Velas3ModifierFactory.h"
#include "game/cutscene/CSBubble.h"
#include "game/cutscene/CSCharacter.h"
#include "game/cutscene/CutsceneCommands.h"
#include "game/cutscene/CutsceneScriptManager.h"
#include "game/cutscene/CutsceneStage.h"
#include "shell/Event.h"
#include "tests/framework/ScriptFixture.h"

namespace {

using zs::Point;
using zs::test::FakeImage;

const char kCharacters[] = "images/modes/level_intro/cutscene_characters/";

class CutsceneTest : public zs::itemtest::ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    zs::SetModifierFactory(&gameModifiers_);
    RegisterCutsceneCommands();
    // Balloons 150 x 100, 200 x 150 and 250 x 200; tails 40 px long; thought dots of 20 px.
    const int sizes[3][2] = {{150, 100}, {200, 150}, {250, 200}};
    std::string defs = "<d>";
    for (int i = 0; i < 3; ++i) {
      for (const char* suffix : {"", "_a"}) {
        // The third mouth-1 balloon is missing: a bubble needing it is not made.
        if (i == 2 && suffix[0] != 0) continue;
        const std::string id = "talkBalloon_" + std::to_string(i + 1) + suffix;
        WriteFile("art/" + id + ".png", FakeImage(sizes[i][0], sizes[i][1]));
        defs += "<image id='" + id + "' file='art/" + id + ".png'/>";
      }
    }
    for (const char* id : {"talkBalloon_arrow_black", "talkBalloon_arrow_white", "talkBalloon_arrow_black_a",
                           "talkBalloon_arrow_white_a"}) {
      WriteFile(std::string("art/") + id + ".png", FakeImage(40, 10));
      defs += std::string("<image id='") + id + "' file='art/" + id + ".png'/>";
    }
    WriteFile("art/think.png", FakeImage(20, 20));
    defs += "<image id='thinkBalloon' file='art/think.png'/></d>";
    zs::XmlData xml;
    ASSERT_TRUE(xml.ParseNarrow(defs, L""));
    ASSERT_TRUE(resources_->ReadDefinitions(&xml));
    for (const char* picture : {"ann_neutral", "ann_happy", "bo_neutral", "cy_neutral"})
      WriteFile(std::string(kCharacters) + picture + ".png", FakeImage(300, 400));
    WriteFile("images/bg.png", FakeImage(800, 600));
    WriteFile("xml/scripts/LevelIntro/mouth_positions.xml",
              "<mouths><ann_neutral pos='100,50' pos1='110,60'/><bo_neutral pos='1,1'/>"
              "<bo_neutral pos='100,50' pos1='5,5'/></mouths>");

    container_ = new zs::Item(L"content");
    root_->AddChild(container_);
    root_->AddOwnedItem(container_);
    for (int i = 0; i < CutsceneStage::kSlots; ++i) {
      AddNub(L"character_nub_" + std::to_wstring(i), Point(100 * i, 300));
      for (int j = 0; j < 3; ++j)
        AddNub(L"bubble_nub_" + std::to_wstring(i) + L"_" + std::to_wstring(j), Point(100 + 10 * j, i == 1 ? 200 : 75));
    }
    stage_ = std::make_unique<CutsceneStage>();
    stage_->Setup(container_);
  }
  void TearDown() override {
    stage_.reset();
    zs::ClearScriptCommands();
    ScriptTest::TearDown();
  }

  void AddNub(const std::wstring& name, const Point& at) {
    auto* nub = new zs::Item(name);
    nub->SetPosition(at);
    container_->AddChild(nub);
    container_->AddOwnedItem(nub);
  }

  // Writes the scene (a new file each time: loaded files are kept) and starts it on the
  // enabled runner.
  void Run(const std::string& commands) {
    const std::string file = "xml/scene" + std::to_string(++scenes_) + ".xml";
    WriteFile(file, "<scene>" + commands + "</scene>");
    stage_->RunScript(std::wstring(file.begin(), file.end()));
    stage_->GetScriptManager()->SetEnabled(true);
  }
  void CycleAt(uint32_t ms) { ScriptTest::CycleAt(now_ = ms); }

  Velas3ModifierFactory gameModifiers_;
  zs::Item* container_ = nullptr;
  std::unique_ptr<CutsceneStage> stage_;
  uint32_t now_ = 1000;
  int scenes_ = 0;
};

TEST_F(CutsceneTest, LeadingSetUpCommandsApplyBeforeTheFirstFrameAndTheBalloonComesAtTheNextUpdate) {
  SetFrameTime(1000);
  Run("<Character name='ann' slot='0'/><character name='bo' slot='2' invert='1' emotion='neutral'/>"
      "<Scene_background image='images/bg.png'/><Say name='ann' text='0123456789'/><Smart_Pause/>");
  CSCharacter* ann = stage_->FindCharacterByName(L"ann");
  CSCharacter* bo = stage_->FindCharacterAtSlot(2);
  ASSERT_NE(ann, nullptr);
  ASSERT_NE(bo, nullptr);
  EXPECT_EQ(ann->GetName(), L"ann_character");
  EXPECT_EQ(bo->GetPosition(), Point(200, 300));
  EXPECT_EQ(bo->GetPicture()->GetScaleX(), -1.0);
  ASSERT_NE(stage_->GetBackground(), nullptr);
  EXPECT_NE(stage_->GetBackground()->GetSurface(), nullptr);
  EXPECT_EQ(ann->FindBubble(0), nullptr);

  CycleAt(1000);
  CSBubble* bubble = ann->FindBubble(0);
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->GetBalloon()->GetName(), L"balloon");
  // Ten characters are read for 3000 ms; then the balloons fade and the pause ends 1000 ms on.
  CycleAt(4000);
  EXPECT_EQ(bubble->GetBalloon()->GetModifier(zs::kTypeFader), nullptr);
  CycleAt(4001);
  EXPECT_NE(bubble->GetBalloon()->GetModifier(zs::kTypeFader), nullptr);
  CycleAt(5001);
  EXPECT_EQ(stage_->GetScriptManager()->GetRunningCount(), 1u);
  CycleAt(5002);
  EXPECT_EQ(stage_->GetScriptManager()->GetRunningCount(), 0u);
}

TEST_F(CutsceneTest, ReadingTimeIsFiftyMsACharacterAndAtLeastThreeSeconds) {
  Run("<Character name='ann' slot='0'/>");
  CycleAt(1000);
  CSCharacter* ann = stage_->FindCharacterByName(L"ann");
  struct Case {
    size_t characters;
    uint32_t readMs;
  } cases[] = {{10, 3000}, {100, 5000}};
  for (const Case& c : cases) {
    CSBubble* bubble = ann->AddBubble(std::wstring(c.characters, L'x'), 0, 0, 0, 0);
    CycleAt(now_ + c.readMs);
    EXPECT_FALSE(bubble->IsReadTimeOver()) << c.characters;
    CycleAt(now_ + 1);
    EXPECT_TRUE(bubble->IsReadTimeOver()) << c.characters;
  }
}

TEST_F(CutsceneTest, DelayHoldsByTheRunnersClockAndANegativeTimeFinishes) {
  struct Case {
    const char* time;
    std::vector<uint32_t> frames;  // after the case's start
    size_t appearsAt;              // the first frame after which the next command has run
  } cases[] = {{"0", {0, 0, 0}, 1}, {"1500", {0, 1000, 1499, 1500}, 3}, {"-5", {0, 0}, 1}};
  uint32_t base = 1000;
  for (const Case& c : cases) {
    stage_->RemoveCharacterByName(L"z");
    Run(std::string("<Delay time='") + c.time + "'/><Character name='z' slot='6'/>");
    for (size_t i = 0; i < c.frames.size(); ++i) {
      CycleAt(base + c.frames[i]);
      EXPECT_EQ(stage_->FindCharacterByName(L"z") != nullptr, i >= c.appearsAt) << c.time << " frame " << i;
    }
    base += 10000;
  }
}

TEST_F(CutsceneTest, ASpaceOrAButtonReleaseHurriesThePauseOnceAndFadesTheBalloons) {
  const zs::Event presses[] = {zs::itemtest::KeyDownEvent(32), zs::itemtest::MouseEvent(zs::kEventButtonUp, 5, 5)};
  for (const zs::Event& press : presses) {
    stage_->StopScripts();
    Run("<Character name='ann' slot='0'/><Say name='ann' text='a long line to read'/><Smart_Pause/>"
        "<Character name='done' slot='6'/>");
    CycleAt(10000);
    CycleAt(10010);
    CSBubble* bubble = stage_->FindCharacterByName(L"ann")->FindBubble(0);
    ASSERT_NE(bubble, nullptr);
    zs::Event first = press;
    root_->DispatchEvent(first);
    CycleAt(10100);
    zs::Event second = press;
    root_->DispatchEvent(second);  // no new deadline, no second fade
    EXPECT_NE(bubble->GetBalloon()->GetModifier(zs::kTypeFader), nullptr);
    // The pause ends on the first frame past 200 ms after the press; by then the tail (100 ms)
    // has faded, the balloon (250 ms) not yet; the outline follows the tail.
    CycleAt(10210);
    EXPECT_EQ(stage_->FindCharacterByName(L"done"), nullptr);
    EXPECT_EQ(bubble->GetWhiteArrow()->GetAlpha(), 0);
    EXPECT_GT(bubble->GetBalloon()->GetAlpha(), 0);
    CycleAt(10211);
    EXPECT_EQ(bubble->GetBlackArrow()->GetAlpha(), 0);
    EXPECT_NE(stage_->FindCharacterByName(L"done"), nullptr);
    stage_->RemoveCharacterByName(L"done");
  }
}

// A press in the frame that brings the balloon fades it before its tail is made: the tail made
// after it fades too, outline and all, and nothing of the balloon is left on the stage.
TEST_F(CutsceneTest, ABalloonFadedBeforeItsTailIsMadeLeavesNoTailBehind) {
  Run("<Character name='ann' slot='0'/><Say name='ann' text='a long line to read'/><Smart_Pause/>");
  CSBubble* bubble = nullptr;
  for (uint32_t ms = 10000; !bubble && ms < 10100; ms += 10) {
    CycleAt(ms);
    if (CSCharacter* ann = stage_->FindCharacterByName(L"ann")) bubble = ann->FindBubble(0);
  }
  ASSERT_NE(bubble, nullptr);
  ASSERT_EQ(bubble->GetBlackArrow(), nullptr) << "the tail is made at the bubble's first frame";
  zs::Event press = zs::itemtest::KeyDownEvent(32);
  root_->DispatchEvent(press);
  const uint32_t pressed = now_;
  for (uint32_t ms = pressed + 10; ms <= pressed + 600; ms += 10) CycleAt(ms);
  ASSERT_NE(bubble->GetBlackArrow(), nullptr);
  EXPECT_EQ(bubble->GetBalloon()->GetAlpha(), 0);
  EXPECT_EQ(bubble->GetWhiteArrow()->GetAlpha(), 0);
  EXPECT_EQ(bubble->GetBlackArrow()->GetAlpha(), 0);
}

TEST_F(CutsceneTest, BalloonsArePlacedByTheirPercentagesAndNubs) {
  Run("<Character name='ann' slot='0'/><Character name='bo' slot='1'/>");
  CycleAt(1000);
  // Balloon 1 is 150 x 100; slot 0's nub is at y 75, slot 1's at y 200, both at x 100.
  struct Case {
    const wchar_t* who;
    int height, width;
    Point at;
  } cases[] = {{L"ann", 50, 0, {100, 150}}, {L"bo", 50, 0, {100, 200}}, {L"ann", 0, 50, {300, 75}},
               {L"ann", 0, 0, {100, 75}}};
  for (const Case& c : cases) {
    CSCharacter* speaker = stage_->FindCharacterByName(c.who);
    CSBubble* bubble = speaker->AddBubble(L"hello", 0, c.height, 0, c.width);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->GetBalloonSize(), 0);
    const Point balloon = bubble->GetBalloon()->GetPosition();
    EXPECT_EQ(Point(balloon.x + speaker->GetX(), balloon.y + speaker->GetY()), c.at) << c.who << c.height << c.width;
  }
  EXPECT_EQ(stage_->GetCharacterNubPosition(9), Point(0, 0));
  EXPECT_EQ(stage_->GetBubbleNubPosition(0, 3), Point(0, 0));
}

TEST_F(CutsceneTest, TailsPointAtTheMouthWithAMinimumLengthAndKeepTheirAngleOnTheCentre) {
  Run("<Character name='ann' slot='0'/>");
  CycleAt(1000);
  CSCharacter* ann = stage_->FindCharacterByName(L"ann");
  CSBubble* bubble = ann->AddBubble(L"hello", 0, 0, 0, 0);
  // Ann's mouth is at (100, 50) of her picture; the balloon is 150 x 100.
  const Point mouth(100, 50);
  struct Case {
    Point offset;  // mouth minus balloon centre
    double scale, rotation;
  } cases[] = {{{20, 0}, 15.0 / 40, 0.0}, {{100, 0}, 85.0 / 40, 0.0}, {{0, -60}, 45.0 / 40, -90.0},
               {{0, 60}, 45.0 / 40, 90.0}, {{0, 0}, 15.0 / 40, 90.0}};
  for (const Case& c : cases) {
    bubble->GetBalloon()->SetPosition(Point(mouth.x - c.offset.x - 75, mouth.y - c.offset.y - 50));
    CycleAt(now_ + 10);
    zs::Actor* tail = bubble->GetBlackArrow();
    ASSERT_NE(tail, nullptr);
    EXPECT_NEAR(tail->GetScaleX(), c.scale, 1e-6) << c.offset.x << "," << c.offset.y;
    EXPECT_NEAR(tail->GetRotation(), c.rotation, 0.01) << c.offset.x << "," << c.offset.y;
    EXPECT_FALSE(std::isnan(bubble->GetWhiteArrow()->GetRotation()));
  }
}

TEST_F(CutsceneTest, MouthPointsMirrorForInvertedCharactersButNotTheDefault) {
  Run("<Character name='ann' slot='0'/><Character name='bo' slot='1' invert='1'/>"
      "<Character name='cy' slot='2' invert='1'/>");
  CycleAt(1000);
  struct Case {
    const wchar_t* who;
    int mouth;
    Point expected;
  } cases[] = {{L"ann", 0, {100, 50}}, {L"ann", 1, {110, 60}}, {L"bo", 0, {200, 50}},
               {L"cy", 0, {125, 103}}, {L"ann", 2, {125, 103}}, {L"ann", -1, {125, 103}}};
  for (const Case& c : cases)
    EXPECT_EQ(stage_->GetMouthPosition(stage_->FindCharacterByName(c.who), c.mouth), c.expected) << c.who << c.mouth;
  EXPECT_EQ(stage_->GetMouthPosition(nullptr, 0), Point(125, 103));
}

TEST_F(CutsceneTest, CommandsAnswerTagsInAnyCaseAndActOnTheStage) {
  for (const wchar_t* tag : {L"say", L"SAY", L"sAy", L"smart_pause", L"MOVE_CHARACTER"}) {
    std::unique_ptr<zs::ScriptCommand> command(zs::CreateScriptCommand(tag));
    EXPECT_NE(command, nullptr) << tag;
  }
  EXPECT_EQ(zs::CreateScriptCommand(L"Dance"), nullptr);

  Run("<Character name='ann' slot='0'/><Character name='bo' slot='1'/><Character name='cy' slot='2'/>"
      "<Say name='ann' text='first'/><Say name='ann' text='second' bubble='1' thought='1'/>"
      "<Say name='bo' text=''/><Delay time='0'/>"
      "<Move_character name='ann' to_slot='2' duration='400'/><Move_character name='bo' to_slot='1'/>"
      "<Say name='ann' text='' bubble='0'/><Hide_character name='nobody'/><Delay time='1000'/>");
  CycleAt(1000);
  CSCharacter* ann = stage_->FindCharacterByName(L"ann");
  CSCharacter* bo = stage_->FindCharacterByName(L"bo");
  EXPECT_NE(ann->FindBubble(0), nullptr);
  ASSERT_NE(ann->FindBubble(1), nullptr);
  EXPECT_TRUE(ann->FindBubble(1)->thought);
  // Say lifts the speaker above the others, also with an empty text.
  EXPECT_GT(bo->GetPriority(), ann->GetPriority());

  CycleAt(1000);
  // The occupant of the target slot is gone at once; the walk takes its time.
  EXPECT_EQ(stage_->FindCharacterByName(L"cy"), nullptr);
  EXPECT_EQ(ann->slot, 2);
  EXPECT_EQ(ann->FindBubble(0), nullptr);
  EXPECT_NE(ann->FindBubble(1), nullptr);
  EXPECT_GT(ann->GetPriority(), bo->GetPriority());
  // The walk starts with the next update and takes its 400 ms.
  CycleAt(1100);
  CycleAt(1300);
  EXPECT_GT(ann->GetX(), 0);
  EXPECT_LT(ann->GetX(), 200);
  CycleAt(1600);
  EXPECT_EQ(ann->GetPosition(), Point(200, 300));
  // Its thought dots trail from the mouth toward the balloon.
  ASSERT_NE(ann->FindBubble(1)->GetBlackDot(0), nullptr);
  EXPECT_NEAR(ann->FindBubble(1)->GetBlackDot(1)->GetScaleX(), 0.3, 1e-9);
}

TEST_F(CutsceneTest, AMissingBalloonImageGivesNoBubble) {
  Run("<Character name='ann' slot='0'/>");
  CycleAt(1000);
  CSCharacter* ann = stage_->FindCharacterByName(L"ann");
  EXPECT_EQ(ann->AddBubble(L"hello", 0, 0, 1, 0), nullptr);
  EXPECT_TRUE(Logged(L"\"talkBalloon_3_a\""));
  EXPECT_EQ(ann->FindBubble(0), nullptr);
  CycleAt(1100);
}

}  // namespace
