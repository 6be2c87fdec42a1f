// Any bytes as one file of the style guide, the attribute combos, the stage list or the first
// stage's level files (the first input byte picks which; the rest is the file), with the demo
// data's other files around it: the whole catalogue loads as the game loads it, then the level
// the player chose is prepared on a runway (its load lists, style board, dressing rooms, racks
// dealt from their distributions, closet, power-ups and signature outfits) and runs a few
// frames, and its numbers (times, star thresholds) are read. Nothing may crash, hang, leak or read
// out of bounds.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "fuzz/FuzzScreen.h"
#include "fuzz/GameDefinitions.h"
#include "game/GameSoundDirector.h"
#include "levels/CatalogLoading.h"
#include "levels/player/PlayerProfile.h"
#include "platform/win32/Utf8.h"
#include "runway/RunwayMode.h"

namespace {

// The files an input may stand for; the stage's ten levels follow these.
const char* const kFiles[] = {"config/StyleGuide.xml", "config/StyleComboGuide.xml", "config/Stages.xml"};
constexpr int kLevels = 10;

std::string FileFor(uint8_t pick, int& level) {
  const int choice = pick % (3 + kLevels);
  level = choice < 3 ? 0 : choice - 3;
  if (choice < 3) return kFiles[choice];
  return "config/levels/1 " + std::to_string(level + 1) + ".xml";
}

struct Fixture {
  Fixture() {
    zs::fuzz::ProcessFixture<zs::fuzz::Screen>().Files().tinyMissingPictures = true;
    zs::fuzz::CopyDemoData();
    GameSoundDirector sound;
    sound.play = [](const std::wstring&, float, const std::wstring&) {};
    InstallGameSoundDirector(sound);
    zs::fuzz::ResetDefinitions();
    profile = std::make_unique<PlayerProfile>(&zs::fuzz::ProcessFixture<zs::fuzz::Screen>().Files());
    profile->SetName(L"fuzz");
  }
  std::unique_ptr<PlayerProfile> profile;
};

zs::Item* ScreenItem(zs::fuzz::Screen& screen, zs::Item* parent, const wchar_t* name) {
  auto* item = new zs::Item(name);
  screen.Root()->AddOwnedItem(item);
  parent->AddChild(item);
  return item;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zs::fuzz::ProcessFixture<Fixture>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  Fixture& fixture = zs::fuzz::ProcessFixture<Fixture>();
  auto& screen = zs::fuzz::ProcessFixture<zs::fuzz::Screen>();
  int level = 0;
  const std::string file = FileFor(data[0], level);
  const std::string original = zs::fuzz::Folder() + "/" + file + ".demo";
  std::filesystem::copy_file(zs::fuzz::Folder() + "/" + file, original, std::filesystem::copy_options::overwrite_existing);
  screen.Begin(file.c_str(), data + 1, size - 1);
  LoadClothingCatalog();
  fixture.profile->Reset();
  fixture.profile->SetName(L"fuzz");
  fixture.profile->curStage = 0;
  fixture.profile->curLevel = level;
  for (int id = 0; id < 31; ++id) fixture.profile->SetTutorTrigger(id, true);

  // A mode leaves the tree by deleting itself: the fuzzer deletes it, never the root.
  auto* runway = new RunwayMode();
  screen.Root()->AddChild(runway);
  zs::Item* content = ScreenItem(screen, runway, L"rwm_content");
  ScreenItem(screen, content, L"rwm_main_rack");
  ScreenItem(screen, content, L"runway_closet_racks");
  ScreenItem(screen, content, L"highlightTag_left");
  ScreenItem(screen, content, L"highlightTag_right");
  runway->BuildLoadLists();
  runway->PrepareLevel();
  for (int i = 0; i < runway->GetDressingRooms().Count(); ++i) {
    runway->GetDressingRooms().GetRoom(i).StoreStyleEntry(runway->level.GetStyleEntry(i));
  }
  runway->AttachRunwayObjects();
  const RunwayLevel& bound = runway->level;
  bound.StartTimeMs();
  bound.MaxTimeMs(true);
  bound.ModelTimeBonusMs();
  for (int n = 0; n <= bound.OutfitStarThresholdCount() && n < 8; ++n) bound.OutfitStarThreshold(n);
  for (int32_t score : {0, 150, 1000, 100000}) {
    bound.LevelStarsForScore(score);
    bound.OutfitStarsForScore(score);
  }
  bound.CityImageFiles();
  screen.Run(6, 250);
  delete runway;
  screen.End();

  std::filesystem::rename(original, zs::fuzz::Folder() + "/" + file);
  return 0;
}
