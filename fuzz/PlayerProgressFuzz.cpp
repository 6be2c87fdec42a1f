// Any bytes as a player's progress file, over the demo catalogue: the profile loads it, then is
// used as the game uses it (stars and the stage reached, the choose-style lists, each level
// outfit read as a model record and worn by a model, the best models made and drawn), saved and
// loaded again, which must give back the same progress. The input is also read as a model
// record's text, and every record must read back from the text it writes.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/Actor.h"
#include "fuzz/FuzzScreen.h"
#include "fuzz/GameDefinitions.h"
#include "levels/CatalogLoading.h"
#include "levels/player/ModelRecord.h"
#include "levels/player/PlayerProfile.h"
#include "model/DressedModelActor.h"
#include "model/MakeDressedModelSnapshot.h"
#include "model/ModelRecordDressing.h"

namespace {

constexpr int kModelsShown = 3;

// The record written as text reads back as the same record.
ModelRecord ReadRecord(const std::wstring& text) {
  ModelRecord record;
  record.FromString(text);
  ModelRecord again;
  again.FromString(record.ToString());
  if (!(again == record)) abort();
  return record;
}

bool SameProgress(PlayerProfile& a, PlayerProfile& b) {
  for (int stage = 0; stage < PlayerProfile::kStages; ++stage) {
    for (int level = 0; level < PlayerProfile::kLevels; ++level) {
      if (a.GetLevelScore(stage, level) != b.GetLevelScore(stage, level)) return false;
      for (int slot = 0; slot < PlayerProfile::kOutfitSlots; ++slot) {
        if (a.GetLevelOutfit(stage, level, slot) != b.GetLevelOutfit(stage, level, slot)) return false;
      }
    }
  }
  for (int id = 0; id < 31; ++id) {
    if (a.GetTutorTrigger(id) != b.GetTutorTrigger(id)) return false;
  }
  if (a.closetStyles.size() != b.closetStyles.size()) return false;
  for (const auto& [name, style] : a.closetStyles) {
    if (!b.HasClosetStyle(name)) return false;
  }
  return a.curStage == b.curStage && a.curLevel == b.curLevel && a.endSequenceShowed == b.endSequenceShowed &&
         a.sweepstakesEntered == b.sweepstakesEntered && a.GetModelHolder().records == b.GetModelHolder().records;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zs::fuzz::ProcessFixture<zs::fuzz::Screen>().Files().tinyMissingPictures = true;
  zs::fuzz::CopyDemoData();
  std::filesystem::create_directories(std::filesystem::path(zs::fuzz::Folder()) / "saves");
  InstallDressedModelHooks();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& screen = zs::fuzz::ProcessFixture<zs::fuzz::Screen>();
  ReadRecord(std::wstring(data, data + size));

  const std::string file = "saves/fuzz_player_data.xml";
  screen.Begin(file.c_str(), data, size);
  // Closet items the last input made go with the catalogue they were added to.
  zs::fuzz::ResetDefinitions();
  LoadClothingCatalog();
  {
    PlayerProfile profile(&screen.Files());
    profile.SetName(L"fuzz");
    if (!profile.LoadProfile()) {
      // A file that does not load is kept aside; the next input starts without the copies.
      for (const auto& entry : std::filesystem::directory_iterator(zs::fuzz::Folder() + "/saves")) {
        if (entry.path().filename() != "fuzz_player_data.xml") std::filesystem::remove(entry.path());
      }
      screen.End();
      return 0;
    }
    for (int stage = 0; stage < PlayerProfile::kStages; ++stage) {
      for (int level = 0; level < PlayerProfile::kLevels; ++level) profile.LevelStars(stage, level);
    }
    profile.GetCurrentStage();
    profile.FirstUnfinishedLevel();
    profile.AllLevelsScored();
    std::vector<std::wstring> closetMatches, freeStyles;
    CollectChooseStyleNames(closetMatches, freeStyles);
    CurrentSceneFileName();
    GetStageMusicName();

    int shown = 0;
    for (int stage = 0; stage < PlayerProfile::kStages; ++stage) {
      for (int level = 0; level < PlayerProfile::kLevels; ++level) {
        profile.CountLevelOutfits(stage, level);
        for (int slot = 0; slot < PlayerProfile::kOutfitSlots; ++slot) {
          const std::wstring outfit = profile.GetLevelOutfit(stage, level, slot);
          if (outfit.empty()) continue;
          const ModelRecord record = ReadRecord(outfit);
          if (shown++ < kModelsShown) screen.Show(CreateDressedModelFromRecord(&record));
        }
      }
    }
    ModelHolder& models = profile.GetModelHolder();
    for (const ModelRecord& record : models.records) ReadRecord(record.ToString());
    models.SortByScore();
    models.LowestScoreIndex();
    for (int i = 0; i < models.GetCount() && i < kModelsShown; ++i) {
      if (zs::Actor* actor = models.CreateModelActor(i)) screen.Show(actor);
    }
    screen.Run(3, 400);

    if (!profile.SaveProfile()) abort();
    PlayerProfile again(&screen.Files());
    again.SetName(L"fuzz");
    if (!again.LoadProfile()) abort();
    if (!SameProgress(profile, again)) abort();
  }
  screen.End();
  return 0;
}
