// The runway's level set-up and its time-bound behaviour: what the loader preloads for a level,
// the style cards it queues and the tips of the tutorial levels, the signature showcase closed by
// time or by a click, the city pictures released after a stage's last level, and a level nobody
// defined.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/ZuvoResourceRegistry.h"
#include "data/catalog/CatalogIds.h"
#include "game/RunwayAccess.h"
#include "levels/player/PlayerProfile.h"
#include "levels/player/TutorialTrigger.h"
#include "levels/stages/RunwayLevelData.h"
#include "runway/RunwayMode.h"
#include "shell/Event.h"
#include "tests/framework/ScriptFixture.h"

namespace {

using zs::itemtest::MouseEvent;

// Model descriptions written for every test: the two signature descriptions point at body_f and
// body_m; with_body spells its gender "Female" to test that gender is matched ignoring case;
// without_body has no body; missing_body names a body entry that the file does not contain.
constexpr const char* kDescriptions = R"(<root>
  <female_signature_model_description gender="female" body="xml/model_image_resources.xml:body_f"/>
  <male_signature_model_description gender="male" body="xml/model_image_resources.xml:body_m"/>
  <body_f anim="f_body"/>
  <body_m anim="m_body"/>
  <with_body gender="Female" body="xml/model_image_resources.xml:body_f"/>
  <without_body gender="female"/>
  <male_with_body gender="male" body="xml/model_image_resources.xml:body_m"/>
  <missing_body gender="male" body="xml/model_image_resources.xml:nobody"/>
</root>)";

// Builds the full description id, file path then colon then entry name, in the same form the body
// attributes of kDescriptions use.
std::wstring Description(const wchar_t* name) { return std::wstring(L"xml/model_image_resources.xml:") + name; }

// Only style and gender are set; every other StyleEntry field keeps its default.
StyleEntry Entry(const wchar_t* style, const istring& gender) {
  StyleEntry entry;
  entry.style = istring(style);
  entry.gender = gender;
  return entry;
}

class RunwaySetupTest : public zs::itemtest::ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    WriteFile("xml/model_image_resources.xml", kDescriptions);
    profile_ = std::make_unique<PlayerProfile>(files_.get());
  }
  // The level is undefined by defining it as null, so the level data of one test stays out of the
  // registry for the next.
  void TearDown() override {
    GetResourceRegistry().DefineResource(istring(kLevel), nullptr);
    profile_.reset();
    ScriptTest::TearDown();
  }

  // A runway over a level defined here, with the given model descriptions drawn.
  std::unique_ptr<RunwayMode> Runway(const RunwayLevelData& data, const std::wstring& levelName,
                                     std::vector<std::wstring> descriptions = {}) {
    // Each call redefines the one shared level name, so a second call in the same test replaces
    // the data the first runway was bound to.
    GetResourceRegistry().DefineResource(istring(kLevel), std::make_shared<ZuvoResource>(data));
    auto runway = std::make_unique<RunwayMode>();
    runway->level.Bind(kLevel);
    // The runway loads its data through kLevel, not through levelName; levelName only selects
    // per-level behaviour such as the tutorial tips.
    runway->levelName = levelName;
    runway->modelDescriptionQueue.assign(descriptions.begin(), descriptions.end());
    return runway;
  }

  static constexpr const wchar_t* kLevel = L"runway setup test level";
  std::unique_ptr<PlayerProfile> profile_;
};

// The first 37 resource ids are the interface, from runway_pause_button to runway_send_button; the
// body ids follow. The empty, without_body, not_there and missing_body descriptions add no body,
// and the last two are logged.
TEST_F(RunwaySetupTest, TheLoaderPreloadsTheCityTheInterfaceAndTheBodiesOfTheDrawnModels) {
  RunwayLevelData data;
  data.bg = L"LosAngeles";
  data.styleBoard = {Entry(L"Casual", kGenderFemale), Entry(L"Casual", kGenderMale)};
  auto runway = Runway(data, L"1 1",
                       {Description(L"with_body"), L"", Description(L"without_body"), Description(L"not_there"),
                        Description(L"missing_body"), Description(L"male_with_body")});
  const RunwayMode::LoadLists lists = runway->BuildLoadLists();
  EXPECT_EQ(lists.imageFiles.size(), 24u);
  ASSERT_EQ(lists.resourceIds.size(), 37u + 1u + 2u + 2u);
  EXPECT_EQ(lists.resourceIds.front(), L"runway_pause_button");
  EXPECT_EQ(lists.resourceIds[36], L"runway_send_button");
  const std::vector<std::wstring> bodies(lists.resourceIds.begin() + 37, lists.resourceIds.end());
  EXPECT_EQ(bodies, (std::vector<std::wstring>{L"f_body", L"f_body", L"f_body_idle", L"m_body", L"m_body_idle"}));
  EXPECT_TRUE(lists.kitImages.empty()) << "the level has no racks";
  EXPECT_TRUE(Logged(L"no model description xml/model_image_resources.xml:not_there"));
  EXPECT_TRUE(Logged(L"no model body xml/model_image_resources.xml:nobody"));

  // An all-male level dresses the male signature model.
  RunwayLevelData men;
  // With only male entries the list is the 37 interface ids plus one body, 38 in all, ending with
  // m_body.
  men.styleBoard = {Entry(L"Casual", kGenderMale)};
  auto maleRunway = Runway(men, L"1 1");
  const RunwayMode::LoadLists male = maleRunway->BuildLoadLists();
  ASSERT_EQ(male.resourceIds.size(), 38u);
  EXPECT_EQ(male.resourceIds.back(), L"m_body");
}

// The female pick skips the first queued description, which is male, and takes with_body even
// though its gender is written "Female".
TEST_F(RunwaySetupTest, PickModelDescriptionPrefersTheLevelsDrawnModels) {
  RunwayLevelData data;
  auto runway = Runway(data, L"1 1", {Description(L"male_with_body"), Description(L"with_body")});
  EXPECT_EQ(runway->PickModelDescription(kGenderFemale), Description(L"with_body")) << "the gender ignoring case";
  EXPECT_EQ(runway->PickModelDescription(kGenderMale), Description(L"male_with_body"));
  EXPECT_EQ(runway->modelDescriptionQueue.size(), 2u) << "the queue is left as it was";
}

// Both "runway card b" entries collapse into one card. "Runway card z" sorts first because
// uppercase R has a lower character code than lowercase r.
TEST_F(RunwaySetupTest, StyleCardsQueueOncePerStyleInCharacterCodeOrder) {
  RunwayLevelData data;
  // Names no other test interns, so their spelling is the one given here.
  data.showCardEntries = {Entry(L"runway card b", kGenderFemale), Entry(L"Runway card z", kGenderMale),
                          Entry(L"runway card b", kGenderMale)};
  data.styleBoard = data.showCardEntries;
  auto runway = Runway(data, L"3 3");
  runway->PrepareLevel();
  EXPECT_EQ(runway->StyleCardQueue(), (std::vector<std::wstring>{L"Runway card z", L"runway card b"}));
  EXPECT_FALSE(runway->IsLevelOver());
}

// Only the exact names "1 1", "1 2" and "1 3" have tips; "1 1 " with a trailing space queues none.
TEST_F(RunwaySetupTest, TheTutorialLevelsQueueTheirTips) {
  const struct {
    const wchar_t* level;
    std::vector<int> tips;
  } cases[] = {
      {L"1 1", {0, 1}}, {L"1 2", {11}}, {L"1 3", {7, 8}}, {L"1 4", {}}, {L"1 1 ", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.level)));
    // Every trigger is set before each case, so any trigger found cleared after StartLevel is a
    // tip that level queued, and the queue count must match.
    for (int id = 0; id < TutorTrigger_Count; ++id) profile_->SetTutorTrigger(id, true);
    auto runway = Runway(RunwayLevelData(), c.level);
    // Preset to 5 so the check can show that only level "1 2" resets the count to 0.
    runway->tutorialItemsUsed = 5;
    runway->StartLevel();
    std::vector<int> used;
    for (int id = 0; id < TutorTrigger_Count; ++id) {
      if (!profile_->GetTutorTrigger(id)) used.push_back(id);
    }
    EXPECT_EQ(used, c.tips);
    EXPECT_EQ(runway->GetTutorialManager().QueueCount(), static_cast<int>(c.tips.size()));
    EXPECT_EQ(runway->tutorialItemsUsed, std::wstring(c.level) == L"1 2" ? 0 : 5);
  }
}

// Shown at frame time 1000: motion at 3999, 2999 ms later, is swallowed and the showcase stays; at
// 4000, exactly 3000 ms later, it closes. The second showing is only 500 ms old at the click, so
// the click closes it without waiting for the timeout.
TEST_F(RunwaySetupTest, TheSignatureShowcaseClosesOnTheFirstBlockedEventAfterThreeSecondsOrAfterAClick) {
  auto runway = Runway(RunwayLevelData(), L"2 2");
  SetFrameTime(1000);
  runway->ShowSignatureOutfits();
  EXPECT_TRUE(runway->IsSignatureShowcaseUp());
  EXPECT_TRUE(runway->IsLevelOver()) << "the clock stands while the showcase is up";

  zs::Event motion = MouseEvent(zs::kEventMouseMotion, 100, 100);
  SetFrameTime(3999);
  EXPECT_TRUE(runway->DispatchEvent(motion)) << "swallowed";
  EXPECT_TRUE(runway->IsSignatureShowcaseUp());
  SetFrameTime(4000);
  EXPECT_TRUE(runway->DispatchEvent(motion));
  EXPECT_FALSE(runway->IsSignatureShowcaseUp()) << "mouse motion after 3000 ms closes it";
  EXPECT_FALSE(runway->IsLevelOver());

  runway->ShowSignatureOutfits();
  SetFrameTime(4500);
  zs::Event down = MouseEvent(zs::kEventButtonDown, 100, 100);
  zs::Event up = MouseEvent(zs::kEventButtonUp, 100, 100);
  EXPECT_TRUE(runway->DispatchEvent(down));
  EXPECT_TRUE(runway->IsSignatureShowcaseUp()) << "a click marks it to close";
  EXPECT_TRUE(runway->DispatchEvent(up));
  EXPECT_FALSE(runway->IsSignatureShowcaseUp()) << "the button's release closes it";
}

// Of curLevel 0, 8 and 9, only 9 counts as a stage's last level here; only at that level does
// shutdown release the city pictures.
TEST_F(RunwaySetupTest, TheLastLevelOfAStageReleasesTheCityPictures) {
  RunwayLevelData data;
  data.bg = L"Testville";
  for (int level : {0, 8, 9}) {
    SCOPED_TRACE(level);
    profile_->curLevel = level;
    auto runway = Runway(data, L"1 1");
    const std::vector<std::wstring> files = runway->level.CityImageFiles();
    // Each city picture is written as a 4x4 image and loaded first, so the release at shutdown can
    // be seen as IsLoaded turning false.
    for (const std::wstring& file : files) {
      WriteFile(std::string(file.begin(), file.end()), zs::test::FakeImage(4, 4));
      resources_->GetImage(file, L"", 1, 1, file, RunwayLevel::ImageFormatFor(file), L"");
    }
    runway->modelsSent = true;  // no shutdown script
    runway->OnShutdown();
    for (const std::wstring& file : files) EXPECT_EQ(resources_->IsLoaded(file), level != 9) << file;
  }
}

TEST_F(RunwaySetupTest, ALevelNobodyDefinedEndsTheRunwayBeforeItLoads) {
  auto* runway = new RunwayMode();
  runway->levelName = L"9 9";
  runway->StartInParent(root_, L"");
  // Cycles until the runway is gone; the cap of 4 frames ends the loop if it never removes itself.
  for (int frame = 0; frame < 4 && GetRunwayMode(); ++frame) root_->Cycle();
  EXPECT_EQ(GetRunwayMode(), nullptr) << "the runway ended itself";
  EXPECT_TRUE(Logged(L"RunwayMode: no level \"9 9\" to play"));
  // OnePieceRackRefillFrequency is never defined in this fixture, so the runway logs its absence
  // during start-up.
  EXPECT_TRUE(Logged(L"OnePieceRackRefillFrequency is not defined"));
}

}  // namespace
