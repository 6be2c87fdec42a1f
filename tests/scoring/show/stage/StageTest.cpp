// The stage actors of the show: the crowd members' random camera flashes and their spacing, the
// keys of the stage's properties, the script-driven animation and the show's names in the game's
// item factory.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/ZuvoResourceRegistry.h"
#include "framework/ItemFactory.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/XmlData.h"
#include "platform/win32/CrtRandom.h"
#include "scoring/show/CreateScoringItem.h"
#include "scoring/show/ScoringMode2.h"
#include "scoring/show/stage/CameraFlashAnimation.h"
#include "scoring/show/stage/ScoringCommentator.h"
#include "scoring/show/stage/ScoringCrowdMember.h"
#include "scoring/show/stage/SpotLightAnimation.h"
#include "tests/scoring/show/ShowFixture.h"

namespace {

using showtest::ShowTest;

// A crowd of members whose animation lasts 100 ms and whose flash script leaves a marker item.
const char* kCrowdScripts = R"(
  <crowd>
    <init>
      <NewItem itemType="ScoringCrowd" name="s2_crowd">
        <members><init>
          <NewItem itemType="ScoringCrowdMember" name="member1" x="100" y="300"/>
          <NewItem itemType="ScoringCrowdMember" name="member2" x="200" y="300"/>
          <NewItem itemType="ScoringCrowdMember" name="member3" x="400" y="250"/>
          <NewItem itemType="ScoringCrowdMember" name="member4" x="500" y="300"/>
        </init></members>
      </NewItem>
    </init>
  </crowd>
  <member1_animation_script><state name="hop"><AddModifier target="$parent" type="Timer" duration="100" cue="$this"/></state></member1_animation_script>
  <member2_animation_script><state name="hop"><AddModifier target="$parent" type="Timer" duration="100" cue="$this"/></state></member2_animation_script>
  <member3_animation_script><state name="hop"><AddModifier target="$parent" type="Timer" duration="100" cue="$this"/></state></member3_animation_script>
  <member4_animation_script><state name="hop"><AddModifier target="$parent" type="Timer" duration="100" cue="$this"/></state></member4_animation_script>
  <member1_camera_flash_script><init/></member1_camera_flash_script>
  <member2_camera_flash_script><init/></member2_camera_flash_script>
  <member4_camera_flash_script><init/></member4_camera_flash_script>
  <member3_camera_flash_script><init><NewItem itemType="Actor" name="#_SM2_NAME_" target="s2_crowd" x="#_SM2_X_" y="#_SM2_Y_"/></init></member3_camera_flash_script>
  <animated>
    <init><NewItem itemType="SimpleAnimation" name="s2_twinkle" script="xml/scripts/ScoringMode2.xml:twinkle"/></init>
  </animated>
  <twinkle><init><SetProperties target="$parent" alpha="33"/></init></twinkle>)";

// Each test writes the crowd scripts and seeds the CRT random generator. TearDown redefines both
// spacing constants with no resource, so the next test sees them undefined.
class Stage : public ShowTest {
 protected:
  void SetUp() override {
    ShowTest::SetUp();
    WriteShowScripts(kCrowdScripts);
    // A fixed seed makes the random flash times the same on every run.
    crt_srand(20261212);
  }
  void TearDown() override {
    GetResourceRegistry().DefineResource(istring(kAnyFlash), nullptr);
    GetResourceRegistry().DefineResource(istring(kInstanceFlash), nullptr);
    ShowTest::TearDown();
  }
  // Stores an int resource under the given name. The crowd reads its two spacing constants by
  // these names.
  static void DefineInt(const wchar_t* name, int value) {
    GetResourceRegistry().DefineResource(istring(name), std::make_shared<ZuvoResource>(value));
  }

  // Runs the crowd for the time and gives, per member, the times at which it started to flash.
  std::map<std::wstring, std::vector<uint32_t>> RunCrowd(uint32_t ms) {
    std::map<std::wstring, std::vector<uint32_t>> flashes;
    std::map<std::wstring, zs::Item*> running;
    // A flash start is a frame where the member has its animation script child and had none on the
    // frame before. Each 100 ms hop spans several 16 ms frames but is counted once, at the frame
    // time it appeared.
    for (const uint32_t end = now_ + ms; now_ < end;) {
      Frame(now_ += 16);
      for (const wchar_t* name : {L"member1", L"member2", L"member3", L"member4"}) {
        zs::Item* member = root_->FindItem(name);
        zs::Item* animation = member->FindItem(std::wstring(L"xml/scripts/ScoringMode2.xml:") + name +
                                               L"_animation_script");
        if (animation && !running[name]) flashes[name].push_back(now_);
        // operator[] gives nullptr for a member not seen yet, so a member's first hop is counted
        // too.
        running[name] = animation;
      }
    }
    return flashes;
  }

  // These are the registry keys the crowd reads, spelled exactly as they stand, including the
  // differing prefixes.
  static constexpr const wchar_t* kAnyFlash = L"ScoringCrowdMember::s_MinTicksBetweenAnyFlash";
  static constexpr const wchar_t* kInstanceFlash = L"ScoringCrowdMember::_minTicksBetweenInstanceFlash";
  uint32_t now_ = 1000;
};

TEST_F(Stage, AFlashingMemberNamesAndPlacesItsCameraFlash) {
  DefineInt(kAnyFlash, 400);
  DefineInt(kInstanceFlash, 1500);
  BuildScreen(L"crowd");
  auto* member3 = dynamic_cast<ScoringCrowdMember*>(root_->FindItem(L"member3"));
  ASSERT_NE(member3, nullptr);
  zs::Item* flash = nullptr;
  // At most 20000 frames, 320 s of show time, are run while waiting for member3's flash script to
  // create its marker.
  for (int frame = 0; frame < 20000 && !flash; ++frame) {
    Frame(now_ += 16);
    flash = root_->FindItem(L"member3_temp");
  }
  ASSERT_NE(flash, nullptr) << "member3 never flashed";
  EXPECT_EQ(member3->GetAnimationScriptId(), L"xml/scripts/ScoringMode2.xml:member3_animation_script");
  EXPECT_EQ(member3->GetCameraFlashScriptId(), L"xml/scripts/ScoringMode2.xml:member3_camera_flash_script");
  // Before running the flash script, the member publishes the marker's name and position as
  // strings. member3 stands at 400,250, and the marker goes to 220,70.
  EXPECT_EQ(resources_->GetString(L"_SM2_NAME_", L""), L"member3_temp");
  EXPECT_EQ(resources_->GetString(L"_SM2_X_", L""), L"220");
  EXPECT_EQ(resources_->GetString(L"_SM2_Y_", L""), L"70");
  EXPECT_EQ(flash->GetPosition(), zs::Point(220, 70));
  // Both constants are defined here, so the crowd uses no fallback and logs none.
  EXPECT_EQ(CountLogged(L"is not defined; the crowd uses"), 0);
}

TEST_F(Stage, FlashesKeepTheCrowdsAndEachMembersLeastSpacing) {
  DefineInt(kAnyFlash, 1000);
  DefineInt(kInstanceFlash, 2500);
  BuildScreen(L"crowd");
  // 120 s is 7500 frames. A crowd spacing of 1000 allows at most about 120 flashes, and the test
  // wants at least 20.
  const auto flashes = RunCrowd(120000);
  std::vector<uint32_t> all;
  for (const auto& [member, times] : flashes) {
    for (size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], 2500u) << member.c_str();
    all.insert(all.end(), times.begin(), times.end());
  }
  std::sort(all.begin(), all.end());
  ASSERT_GE(all.size(), 20u) << "the crowd hardly flashed";
  for (size_t i = 1; i < all.size(); ++i) EXPECT_GE(all[i] - all[i - 1], 1000u);
  // The crowd's shared static takes the defined value.
  EXPECT_EQ(ScoringCrowdMember::s_MinTicksBetweenAnyFlash, 1000);
}

TEST_F(Stage, MissingSpacingConstantsFallBackWithOneLogLineEach) {
  BuildScreen(L"crowd");
  // With neither constant defined, 60 s of frames still produce one fallback line per constant,
  // and each member's flashes keep the 1500 ms default.
  const auto flashes = RunCrowd(60000);
  EXPECT_EQ(ScoringCrowdMember::s_MinTicksBetweenAnyFlash, ScoringCrowdMember::kDefaultMinTicksBetweenAnyFlash);
  EXPECT_EQ(CountLogged(L"constant ScoringCrowdMember::s_MinTicksBetweenAnyFlash is not defined; the crowd uses 400"),
            1);
  EXPECT_EQ(
      CountLogged(L"constant ScoringCrowdMember::_minTicksBetweenInstanceFlash is not defined; the crowd uses 1500"),
      1);
  for (const auto& [member, times] : flashes) {
    for (size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], 1500u) << member.c_str();
  }
}

TEST_F(Stage, StagePropertiesAnswerTheirKeys) {
  CameraFlashAnimation flash;
  flash.SetProperty(L"threshold", L"300");
  EXPECT_EQ(flash.GetScoreThreshold(), 300);
  // "threshold" and "_ScoreThreshold" both set the threshold. "scoreThreshold" is not a key, so
  // SetProperty returns false and the value stays 400.
  flash.SetProperty(L"_ScoreThreshold", L"400");
  EXPECT_EQ(flash.GetScoreThreshold(), 400);
  EXPECT_FALSE(flash.SetProperty(L"scoreThreshold", L"500")) << "passed on unhandled";
  EXPECT_EQ(flash.GetScoreThreshold(), 400);

  SpotLightAnimation light;
  light.SetProperty(L"colorB", L"255,0,0");
  light.SetProperty(L"_Frequency", L"3");
  EXPECT_EQ(light.GetColorB(), L"255,0,0");
  EXPECT_EQ(light.GetFrequency(), 3);

  ScoringCommentator commentator;
  commentator.SetName(L"host");
  std::vector<int32_t> heard;
  // Both signal arguments are packed into one number, now times 1000 plus was. 7000 therefore
  // means 7 was set over 0.
  commentator.ConnectScore([&](const int32_t& now, const int32_t& was) { heard.push_back(now * 1000 + was); });
  commentator.SetProperty(L"_Score", L"7");
  // Setting the same score again through the other key fires no second signal.
  commentator.SetProperty(L"score", L"7");
  commentator.SetProperty(L"level", L"Seaside 2");
  EXPECT_EQ(heard, (std::vector<int32_t>{7000}));
  EXPECT_EQ(commentator.GetLevel(), L"Seaside 2");
  commentator.ResetScore();
  EXPECT_EQ(commentator.GetScore(), 0);
  commentator.TraceLevel(L"Seaside 2", L"");
  EXPECT_EQ(CountLogged(L"host.Level = Seaside 2(was )"), 1);
}

TEST_F(Stage, ASimpleAnimationRunsItsScriptWhenItsPropertiesAreApplied) {
  BuildScreen(L"animated");
  // The script's init sets alpha 33 on its $parent, the animation item itself, once its properties
  // are applied during the build.
  zs::Item* twinkle = root_->FindItem(L"s2_twinkle");
  ASSERT_NE(twinkle, nullptr);
  EXPECT_EQ(dynamic_cast<zs::Actor*>(twinkle)->GetAlpha(), 33);
}

TEST_F(Stage, TheGameFactoryMakesTheShowsItemsByTheirExactNames) {
  // Each type is paired with the name the made item carries. Some types get a shared name:
  // StyleAttributeLabel gets AttributeNameLabel, ScoringLabel and ComboTextBlock get TextBlock,
  // and SimpleAnimation gets Actor.
  const std::vector<std::pair<std::wstring, std::wstring>> made = {
      {L"AttributeNameLabel", L"AttributeNameLabel"},  {L"StyleAttributeLabel", L"AttributeNameLabel"},
      {L"StyleNameLabel", L"StyleNameLabel"},          {L"ScoringMode2", L"ScoringMode2"},
      {L"AnimatingScoreActor", L"AnimatingScoreActor"},
      {L"ScoringStylePanel", L"ScoringStylePanel"},    {L"ItemScorePanel", L"ItemScorePanel"},
      {L"OutfitScorePanel", L"OutfitScorePanel"},      {L"LevelScorePanel", L"LevelScorePanel"},
      {L"ScoringCrowd", L"ScoringCrowd"},              {L"ScoringCrowdMember", L"ScoringCrowdMember"},
      {L"ScoringCommentator", L"ScoringCommentator"},  {L"ScoringBonusDisplay", L"ScoringBonusDisplay"},
      {L"CameraFlashAnimation", L"CameraFlashAnimation"}, {L"SpotLightAnimation", L"SpotLightAnimation"},
      {L"ScoringRunwayActor", L"ScoringRunwayActor"},  {L"ScoringLabel", L"TextBlock"},
      {L"ScoreNumberLabel", L"ScoreNumberLabel"},      {L"ComboTextBlock", L"TextBlock"},
      {L"SimpleAnimation", L"Actor"},
  };
  for (const auto& [type, name] : made) {
    std::unique_ptr<zs::Item> item(CreateScoringItem(type, nullptr));
    ASSERT_NE(item, nullptr) << type.c_str();
    EXPECT_EQ(item->GetName(), name) << type.c_str();
  }
  // Types are matched by exact case, so a lowercase name gives nothing. This factory makes neither
  // plain Actor nor an empty type.
  for (const wchar_t* unknown : {L"scoringcrowd", L"ScoringPanel", L"AnimatedScoreDisplayPanel",
                                 L"ScoringResponseActor", L"Actor", L""}) {
    EXPECT_EQ(CreateScoringItem(unknown, nullptr), nullptr) << unknown;
  }
  // Through the game's factory, which applies nothing itself.
  zs::XmlData xml;
  ASSERT_TRUE(xml.ParseNarrow(R"(<NewItem itemType="ScoringCrowdMember" name="ignored"/>)", L""));
  // The game's factory reaches the show's types, and the name "ignored" is not applied by it.
  std::unique_ptr<zs::Item> member(zs::GetItemFactory()->Create(&xml));
  EXPECT_NE(dynamic_cast<ScoringCrowdMember*>(member.get()), nullptr);
  // A screen that names the show mode gets one, which is no running show.
  zs::XmlData showXml;
  ASSERT_TRUE(showXml.ParseNarrow(R"(<NewItem itemType="ScoringMode2" name="ignored"/>)", L""));
  std::unique_ptr<zs::Item> show(zs::GetItemFactory()->Create(&showXml));
  auto* mode = dynamic_cast<ScoringMode2*>(show.get());
  ASSERT_NE(mode, nullptr);
  EXPECT_FALSE(mode->IsRunning());
  // Destroying the only mode made here leaves GetScoringMode2 returning nullptr.
  show.reset();
  EXPECT_EQ(GetScoringMode2(), nullptr);
}

}  // namespace
