/*
 * Builds a runway level for the rack tests, the way a level start does. SetUp registers the level
 * factories, clears the global style and stage registries, defines a small wardrobe and writes
 * fake bust and photo images for two cities. StartLevel then writes level.xml from the racks body
 * and room genders, and calls MakeRunway to create the runway and its screen items. After that it
 * gives each dressing room its style entry and calls StartRacks. DropRunway frees the runway and
 * screen items, so it can run mid-test and again in TearDown. A sound director installed in SetUp
 * records every played id in played_.
 */
#include "tests/runway/racks/RacksFixture.h"

#include "data/ZuvoResourceRegistry.h"
#include "game/GameSoundDirector.h"
#include "levels/LevelFactories.h"
#include "levels/stages/StageList.h"
#include "levels/styles/StyleRegistry.h"
#include "platform/win32/Utf8.h"
#include "shell/Event.h"
#include "tests/framework/ResourceFixture.h"

namespace runwaytest {

// Frequencies act as copy counts, so the tops' master list holds four names (three tees and a
// blouse). Jeans and sneakers each come twice.
const char* const kFemaleMainRack = R"(
  <rack shape="Main"><clothingDistributionList>
    <clothingDistribution item="rk_tee_item" frequency="3"/>
    <clothingDistribution item="rk_blouse_item"/>
    <clothingDistribution item="rk_jeans_item" frequency="2"/>
    <clothingDistribution item="rk_skirt_item"/>
    <clothingDistribution item="rk_sneakers_item" frequency="2"/>
  </clothingDistributionList></rack>)";

namespace {

// Kits carry gender, kitType and layer, and items point to a kit. rk_gown_below_item pairs with
// rk_gown_item, and the two hats share a kit but only one of them gets a photo file.
constexpr const char* kWardrobe = R"(
  <kit name="rk_top_kit" gender="female" kitType="Shirt" layer="3"/>
  <kit name="rk_pants_kit" gender="female" kitType="Pants" layer="2"/>
  <kit name="rk_shoes_kit" gender="female" kitType="Shoes" layer="1"/>
  <kit name="rk_gown_kit" gender="female" kitType="Suit" layer="4"/>
  <kit name="rk_gown_below_kit" gender="female" kitType="Suit" layer="0"/>
  <kit name="rk_mshirt_kit" gender="male" kitType="Shirt" layer="3"/>
  <kit name="rk_mpants_kit" gender="male" kitType="Pants" layer="2"/>
  <kit name="rk_hat_kit" gender="female" kitType="acc" acc_type="Hat" layer="8"/>
  <kit name="rk_necklace_kit" gender="female" kitType="Accessory" acc_type="Necklace" layer="6"/>
  <shirt name="rk_tee_item" kit="rk_top_kit" baseColor="red"/>
  <shirt name="rk_blouse_item" kit="rk_top_kit" baseColor="blue"/>
  <pants name="rk_jeans_item" kit="rk_pants_kit"/>
  <pants name="rk_skirt_item" kit="rk_pants_kit" baseColor="red"/>
  <shoes name="rk_sneakers_item" kit="rk_shoes_kit"/>
  <suit name="rk_gown_item" kit="rk_gown_kit" baseColor="red"/>
  <suit name="rk_gown_below_item" kit="rk_gown_below_kit"/>
  <shirt name="rk_mshirt_item" kit="rk_mshirt_kit"/>
  <pants name="rk_mpants_item" kit="rk_mpants_kit"/>
  <acc_hat name="rk_hat_item" kit="rk_hat_kit"/>
  <acc_hat name="rk_cap_item" kit="rk_hat_kit"/>
  <acc_necklace name="rk_pearls_item" kit="rk_necklace_kit"/>
  <colorDefinition name="red" r="255"/>
  <colorDefinition name="blue" b="255"/>
)";

// For each city, SetUp writes each of these eight busts in seven files: the plain picture, a
// _shadow picture and numbered variants 1 to 5.
const char* const kBusts[] = {"female_shirt_bust", "female_pants_bust", "female_shoes_bust", "female_suit_bust",
                              "male_shirt_bust",   "male_pants_bust",   "male_shoes_bust",   "male_suit_bust"};

}  // namespace

void RacksTest::SetUp() {
  ModelTest::SetUp();
  RegisterLevelFactories(GetResourceRegistry());
  // Clearing the shared registries keeps styles and stages left by earlier tests from reaching
  // this one.
  GetStyleRegistry().Clear();
  GetStageList().Clear();
  Define("wardrobe.xml", kWardrobe);
  for (const char* city : {"seaside", "LosAngeles"}) {
    for (const char* bust : kBusts) {
      const std::string folder = std::string("images/modes/runway/cities/") + city + "/";
      // Every bust picture is 40 x 60, the size the closet cropping test starts from.
      WriteFile(folder + bust + ".png", zs::test::FakeImage(40, 60));
      WriteFile(folder + bust + "_shadow.png", zs::test::FakeImage(40, 60));
      for (int i = 1; i <= 5; ++i) WriteFile(folder + bust + std::to_string(i) + ".png", zs::test::FakeImage(40, 60));
    }
  }
  // Only the hat gets a photo, which is how rk_cap_item ends up shown as itself.
  WriteFile("images/photos/rk_hat_photo.png", zs::test::FakeImage(50, 40));
  GameSoundDirector sound;
  // The lambda captures this fixture, so TearDown installs an empty director before the fixture
  // goes away.
  sound.play = [this](const std::wstring& id, float, const std::wstring&) { played_.push_back(id); };
  InstallGameSoundDirector(sound);
  profile_ = std::make_unique<PlayerProfile>(files_.get());
}

void RacksTest::TearDown() {
  DropRunway();
  profile_.reset();
  InstallGameSoundDirector({});
  GetStyleRegistry().Clear();
  GetStageList().Clear();
  ModelTest::TearDown();
}

void RacksTest::StartLevel(const std::string& racks, const std::vector<std::wstring>& roomGenders,
                           const std::string& levelAttributes, const std::string& givenBoard) {
  std::string board = givenBoard;
  // When a board is given, the break leaves it untouched on the first pass. Otherwise each gender
  // adds one Casual entry; for example {female} gives a single StyleEntry with gender "female".
  for (const std::wstring& gender : roomGenders) {
    if (!givenBoard.empty()) break;
    board += "<StyleEntry style=\"Casual\" gender=\"" + WideToUtf8(gender) + "\"/>";
  }
  // The number of dressing rooms equals the number of genders. levelAttributes goes in as raw XML,
  // and its default is accessoryAppearPt="100".
  Define("level.xml", "<level name=\"rk level\" bg=\"seaside\" numDressingRooms=\"" +
                          std::to_string(roomGenders.size()) + "\" " + levelAttributes + "><StyleBoard>" + board +
                          "</StyleBoard><racks>" + racks + "</racks></level>");
  MakeRunway(L"rk level");
  leftTag_ = ScreenItem(content_, L"highlightTag_left", {0, 0});
  rightTag_ = ScreenItem(content_, L"highlightTag_right", {0, 0});

  // The score is reset and the rooms are set up before the racks start. Each room i takes the
  // level's style entry i.
  runway_->GetScoreAndResults().Reset();
  runway_->GetDressingRooms().Init();
  for (int i = 0; i < runway_->GetDressingRooms().Count(); ++i) {
    runway_->GetDressingRooms().GetRoom(i).StoreStyleEntry(runway_->GetLevel().GetStyleEntry(i));
  }
  StartRacks();
}

void RacksTest::MakeRunway(const std::wstring& level) {
  // runway_ is a raw pointer hung under root_ and deleted only in DropRunway.
  runway_ = new RunwayMode();
  runway_->level.Bind(level);
  runway_->levelName = level;
  root_->AddChild(runway_);
  content_ = ScreenItem(runway_, L"rwm_content", {0, 0});
  mainRackItem_ = ScreenItem(content_, L"rwm_main_rack", {0, 0});
  // The closet panel stands at x 20, which the SlotAt cases rely on when they convert points into
  // the panel's space.
  closetRacks_ = ScreenItem(content_, L"runway_closet_racks", {20, closetPanelY_});
}

zs::Item* RacksTest::ScreenItem(zs::Item* parent, const wchar_t* name, zs::Point at) {
  // screen_ owns every item made here, keeping them alive until DropRunway clears the vector.
  screen_.push_back(std::make_unique<zs::Item>(name));
  screen_.back()->SetPosition(at);
  parent->AddChild(screen_.back().get());
  return screen_.back().get();
}

// The racks, closet and drag layer are set up before either is attached to content_.
void RacksTest::StartRacks() {
  runway_->GetRacks().Init();
  runway_->GetClosetRack().Reset();
  runway_->GetMouseDrugger().Setup();
  runway_->GetRacks().AttachTo(content_);
  runway_->GetMouseDrugger().AttachTo(content_);
  // Only what the garments play from here on.
  played_.clear();
}

void RacksTest::DropRunway() {
  // After the delete, runway_ is set to nullptr, so TearDown's second call deletes nothing.
  delete runway_;
  runway_ = nullptr;
  screen_.clear();
}

// The result is whatever the runway's dispatch returns. The hover test expects true over a slot
// and false over an empty area.
bool RacksTest::Mouse(int kind, int x, int y) { return runway_->DispatchManagerEvent(kind, zs::Point(x, y)); }

}  // namespace runwaytest
