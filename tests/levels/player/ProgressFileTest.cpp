// The progress file: a profile saved and loaded again is the same profile, the file always holds
// this one player, and damaged, odd or hostile contents and names read safely.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/TResourceHandle.h"
#include "data/catalog/CatalogIds.h"
#include "data/catalog/ClothingItemData.h"
#include "data/catalog/ClothingItemRegistry.h"
#include "levels/player/PlayerProfile.h"
#include "levels/player/TutorialTrigger.h"
#include "platform/win32/Utf8.h"
#include "shell/files/FileSystemWin32.h"
#include "tests/levels/player/ProgressFixture.h"

namespace {

namespace fs = std::filesystem;
using levelstest::ProgressTest;
using ProgressFile = ProgressTest;

size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Fills every kind of progress the profile holds (stage and level, two closet styles, one named
// with a comma, level scores, outfits, tutorial triggers, three saved models and both end flags),
// saves it over an older file, and then compares a freshly loaded profile with it field by field.
TEST_F(ProgressFile, ASavedProfileLoadsBackWhole) {
  DefineKits();
  PlayerProfile& saved = *profile_;
  saved.SetName(L"Ann");
  saved.curStage = 3;
  saved.curLevel = 7;
  ClosetStyle& evening = saved.GetClosetStyle(L"Evening");
  // The sixth field is a stored generated name, but for a defined kit the loaded piece gets a name
  // rebuilt from the player and kit, so this value is not expected back.
  evening[0] = {L"pf_top_kit", L"red", 1, L"white", L"blue", L"stale name"};
  evening[1] = {L"pf_pants_kit", L"blue", 0, L"", L"red", L""};
  ClosetStyle& weekend = saved.GetClosetStyle(L"Weekend, late");
  // "pf_gone_kit" is not among the kits DefineKits loads, so no item can be made for it and its
  // stored generated name "made before" must come back unchanged.
  weekend[2] = {L"pf_gone_kit", L"red", 0, L"", L"", L"made before"};
  saved.RecordLevelScore(0, 0, 500);
  saved.RecordLevelScore(3, 7, 1200);
  ModelRecord outfit;
  outfit.score = 90;
  outfit.items[1] = L"top, red";
  saved.StoreLevelOutfit(0, 0, 0, outfit);
  // A second outfit in a different stage, level and slot, so the full-grid comparison below checks
  // more than one filled cell.
  saved.StoreLevelOutfit(9, 9, 2, outfit);
  for (int id : {0, 5, 30}) saved.SetTutorTrigger(id, false);
  for (int32_t score : {300, 100, 200}) {
    ModelRecord model;
    model.score = score;
    // Score 100 gets an empty description, so an empty field must also survive the save and load.
    model.modelDescription = score == 100 ? L"" : L"model_f" + std::to_wstring(score);
    model.face = L"face";
    saved.GetModelHolder().Add(&model);
  }
  saved.endSequenceShowed = true;
  saved.sweepstakesEntered = true;

  // An older file of two players with a key no longer written.
  WriteFile("saves/Ann_player_data.xml",
            "<root><Player name=\"Bo\" uniqueID=\"2\"><curStage>4</curStage></Player>"
            "<Player name=\"Ann\" uniqueID=\"1\"><stale>1</stale></Player></root>");
  // The save must replace the older file outright: one Player element remains, with no sign of the
  // other player or the "stale" key.
  ASSERT_TRUE(saved.SaveProfile());
  const std::string text = ReadProgress("Ann_player_data.xml");
  EXPECT_EQ(Count(text, "<Player "), 1u) << text;
  EXPECT_EQ(text.find("stale>"), std::string::npos);
  EXPECT_NE(text.find("name=\"Ann\""), std::string::npos);

  // A second profile over the same file system, so the only thing it shares with saved is what
  // went through the file.
  PlayerProfile loaded(files_.get());
  loaded.SetName(L"Ann");
  ASSERT_TRUE(loaded.LoadProfile());
  EXPECT_EQ(loaded.curStage, 3);
  EXPECT_EQ(loaded.curLevel, 7);
  for (int stage = 0; stage < PlayerProfile::kStages; ++stage) {
    for (int level = 0; level < PlayerProfile::kLevels; ++level) {
      EXPECT_EQ(loaded.GetLevelScore(stage, level), saved.GetLevelScore(stage, level));
      for (int slot = 0; slot < PlayerProfile::kOutfitSlots; ++slot) {
        EXPECT_EQ(loaded.GetLevelOutfit(stage, level, slot), saved.GetLevelOutfit(stage, level, slot));
      }
    }
  }
  for (int id = 0; id < TutorTrigger_Count; ++id) EXPECT_EQ(loaded.GetTutorTrigger(id), saved.GetTutorTrigger(id)) << id;
  EXPECT_EQ(loaded.GetModelHolder().records, saved.GetModelHolder().records);
  EXPECT_TRUE(loaded.endSequenceShowed && loaded.sweepstakesEntered);

  // The closet pieces come back with their items made again under the player's name.
  ASSERT_EQ(loaded.closetStyles.size(), 2u);
  const ClosetStyle& top = loaded.closetStyles.at(L"Evening");
  EXPECT_EQ(top[1].shapeKit, L"pf_pants_kit");
  EXPECT_EQ(top[0].patternIdx, 1);
  EXPECT_EQ(top[0].patternColor, L"white");
  for (const ClosetStylePiece* piece : {&top[0], &top[1]}) {
    // rfind(prefix, 0) == 0 is a starts-with test: the name must begin with the player's name,
    // "::", the kit name and "+".
    EXPECT_EQ(piece->generatedName.rfind(L"Ann::" + piece->shapeKit + L"+", 0), 0u) << piece->generatedName;
    // The rebuilt name must resolve to a registered clothing item that carries both the
    // player-closet attribute and the style's name.
    const TResourceHandle<ClothingItemData> item{istring(piece->generatedName)};
    ASSERT_TRUE(item) << piece->generatedName;
    EXPECT_EQ(item->attributes.GetAttributes().count(kPlayerClosetItem), 1u);
    EXPECT_EQ(item->attributes.GetAttributes().count(L"Evening"), 1u);
  }
  EXPECT_EQ(GetClothingItemType(top[1].generatedName), 2);
  // Slot 2 of "Evening" was never set, so it must load as a default piece.
  EXPECT_TRUE(top[2] == ClosetStylePiece());
  EXPECT_EQ(loaded.closetStyles.at(L"Weekend, late")[2].generatedName, L"made before") << "no such kit: kept";
}

// Each odd value has a fixed outcome. curStage 12 is clamped to 9 and logged, curLevel -3 reads as
// 0, "7x" reads as 7 and "abc" as 0. Outfit values "1" and "0" read as empty while "10" is kept.
// The one model key yields one record.
TEST_F(ProgressFile, OddValuesReadSafely) {
  WriteProgress("Ann",
                "<curStage>12</curStage><curLevel>-3</curLevel>"
                "<closetStylesCount>2</closetStylesCount><closetStyles_0_name>Mine</closetStyles_0_name>"
                "<closetStyles_0_1_shapeKit>pf_pants_kit</closetStyles_0_1_shapeKit>"
                "<closetStyles_0_1_patternIdx>7x</closetStyles_0_1_patternIdx>"
                "<levelScores2_3>650</levelScores2_3><levelScores2_4>abc</levelScores2_4>"
                "<levelOutfits0_0_0>1</levelOutfits0_0_0><levelOutfits0_0_1>0</levelOutfits0_0_1>"
                "<levelOutfits0_0_2>10</levelOutfits0_0_2>"
                "<ModelHolder_model_1>40,d,</ModelHolder_model_1>");
  profile_->SetName(L"Ann");
  profile_->GetClosetStyle(L"Kept");  // styles already held are not removed
  ASSERT_TRUE(profile_->LoadProfile());
  EXPECT_EQ(profile_->curStage, 9);
  EXPECT_EQ(profile_->curLevel, 0);
  EXPECT_TRUE(Logged(L"curStage 12 read as 9"));
  EXPECT_EQ(profile_->GetLevelScore(2, 3), 650);
  EXPECT_EQ(profile_->GetLevelScore(2, 4), 0);
  // Outfit values "1" and "0" are read as no outfit, while "10" in slot 2 is kept as text.
  EXPECT_EQ(profile_->GetLevelOutfit(0, 0, 0), L"");
  EXPECT_EQ(profile_->GetLevelOutfit(0, 0, 1), L"");
  EXPECT_EQ(profile_->GetLevelOutfit(0, 0, 2), L"10");
  // A count of 2 with keys only for style 0 adds a second style under an empty name. Together with
  // "Kept", that makes three styles.
  ASSERT_EQ(profile_->closetStyles.size(), 3u);
  EXPECT_EQ(profile_->closetStyles.at(L"Mine")[1].patternIdx, 7);
  EXPECT_TRUE(profile_->closetStyles.at(L"")[0] == ClosetStylePiece()) << "number 1 has no keys";
  for (int id = 0; id < TutorTrigger_Count; ++id) EXPECT_FALSE(profile_->GetTutorTrigger(id)) << "no key: off";
  // The model stored under number 1 is loaded as the only record, at index 0.
  ASSERT_EQ(profile_->GetModelHolder().GetCount(), 1);
  EXPECT_EQ(profile_->GetModelHolder().GetScore(0), 40);

  // A damaged count stops at the cap rather than holding the load.
  WriteProgress("Bo", "<closetStylesCount>2000000000</closetStylesCount>");
  PlayerProfile many(files_.get());
  many.SetName(L"Bo");
  ASSERT_TRUE(many.LoadProfile());
  EXPECT_EQ(many.closetStyles.size(), 1u);
  // The count is capped at 1000, but every style after the first has no name key and shares the
  // empty name, so the map holds just one.
  EXPECT_TRUE(Logged(L"closetStylesCount 2000000000 read as 1000"));
}

// With no name set, loading refuses even though "_player_data.xml" exists, and saving refuses
// without creating the saves folder.
TEST_F(ProgressFile, AnEmptyNameReadsAndWritesNothing) {
  WriteFile("saves/_player_data.xml", "<root><Player name=\"x\"><curStage>4</curStage></Player></root>");
  EXPECT_FALSE(profile_->LoadProfile());
  EXPECT_EQ(profile_->curStage, 0);
  // The folder is removed first so the check below can show the refused save did not recreate it.
  fs::remove_all(folder_ / "saves");
  EXPECT_FALSE(profile_->SaveProfile());
  EXPECT_FALSE(fs::exists(folder_ / "saves"));

  // A missing file: false, and the profile keeps what it held.
  profile_->SetName(L"New");
  // The score is recorded before the load, so a load that finds no file must leave it in place.
  profile_->RecordLevelScore(1, 1, 5);
  EXPECT_FALSE(profile_->LoadProfile());
  EXPECT_EQ(profile_->GetLevelScore(1, 1), 5);
}

// Names with "..", slashes, a backslash, a colon and a non-ASCII letter must each save to one file
// directly under saves and load back under the same name.
TEST_F(ProgressFile, AnyPlayerNameStaysOneFileInsideSaves) {
  for (const wchar_t* name : {L"../x", L"..", L"a/b\\c:d", L"Zoë"}) {
    PlayerProfile player(files_.get());
    player.SetName(name);
    player.RecordLevelScore(0, 1, 77);
    ASSERT_TRUE(player.SaveProfile()) << name;
    const std::wstring file = PlayerProfile::ProgressFileName(name);
    // The search starts at index 6, past the six characters of "saves/", so any later '/' would
    // mean a sub-folder.
    EXPECT_EQ(file.find(L'/', 6), std::wstring::npos) << file;
    EXPECT_TRUE(fs::exists(folder_ / WideToUtf8(file))) << file;
    PlayerProfile again(files_.get());
    again.SetName(name);
    ASSERT_TRUE(again.LoadProfile()) << name;
    EXPECT_EQ(again.GetLevelScore(0, 1), 77) << "the record keeps the real name";
  }
  // "../x" must not have produced a file in the folder above saves.
  EXPECT_FALSE(fs::exists(folder_ / "x_player_data.xml"));
  size_t files = 0;
  for (const auto& entry : fs::directory_iterator(folder_ / "saves")) files += entry.is_regular_file();
  // Four names give four distinct regular files, so no two names were mapped to the same file.
  EXPECT_EQ(files, 4u);
}

TEST_F(ProgressFile, AFailedSaveIsLoggedAndReported) {
  profile_->SetName(L"Bo");
  // With a directory at the file's path, the write fails, which lets the test check that the
  // failure is reported.
  fs::create_directories(folder_ / "saves" / "Bo_player_data.xml");  // nothing can replace a folder
  EXPECT_FALSE(profile_->SaveProfile());
  EXPECT_TRUE(Logged(L"progress not saved: 'saves/Bo_player_data.xml'"));
}

// A file that fails to parse is copied aside with ".damaged" appended before any save may replace
// it. If that copy cannot be made, the save is refused.
TEST_F(ProgressFile, ADamagedFileIsNeverSavedOverWithoutACopy) {
  const std::string damaged = "<root><Player name=\"Cy\"><curStage>3</curStage>";
  // The text lacks its closing tags, so it cannot be parsed as a document.
  for (const char* player : {"Cy", "Dee"}) WriteFile(std::string("saves/") + player + "_player_data.xml", damaged);

  // Kept aside on load: the save may go ahead.
  profile_->SetName(L"Cy");
  EXPECT_FALSE(profile_->LoadProfile());
  EXPECT_EQ(profile_->curStage, 0);
  EXPECT_TRUE(profile_->SaveProfile());
  // The copy holds the damaged bytes exactly as they were.
  EXPECT_EQ(ReadProgress("Cy_player_data.xml.damaged"), damaged);

  // No copy could be made (a folder holds the copy's name): the file stays as it was.
  fs::create_directories(folder_ / "saves" / "Dee_player_data.xml.damaged");
  PlayerProfile dee(files_.get());
  dee.SetName(L"Dee");
  EXPECT_FALSE(dee.LoadProfile());
  EXPECT_FALSE(dee.SaveProfile());
  EXPECT_EQ(ReadProgress("Dee_player_data.xml"), damaged);
}

// A read that fails on one user file (an input-output error, or no access).
class FailingReads : public zs::FileSystemWin32 {
 public:
  // Only a read of exactly this name fails; every other name goes through to the real file system.
  std::wstring failing;
  bool ReadUserFile(zs::ByteBuffer& buffer, const std::wstring& name, bool tryScrambled) override {
    if (name == failing) {
      // Cleared so a failed read hands back no bytes at all.
      buffer.clear();
      return false;
    }
    return FileSystemWin32::ReadUserFile(buffer, name, tryScrambled);
  }
};

// A progress file that is there but cannot be read may hold all of the player's progress: the
// saves at quit, at the player list and at the runway's start must never replace it.
TEST_F(ProgressFile, AFileThatCouldNotBeReadIsNeverSavedOver) {
  // The test runs for a read error and for a file that is too large. In both cases loading fails,
  // both saves are refused, the file keeps its size (and its text when not resized), no ".damaged"
  // copy appears, and the refusal is logged.
  const std::string progress = "<root><Player name=\"Em\"><curStage>3</curStage></Player></root>";
  const fs::path file = folder_ / "saves" / "Em_player_data.xml";
  const struct {
    const char* cause;
    bool failRead;
    uintmax_t size;  // 0: as written
  } causes[] = {
      {"read error", true, 0},
      {"too large", false, zs::FileSystemWin32::kMaxFileSize + 1},
  };
  for (const auto& c : causes) {
    SCOPED_TRACE(c.cause);
    WriteFile("saves/Em_player_data.xml", progress);
    // resize_file pads with zero bytes, keeping the progress text at the start of a file now over
    // the limit.
    if (c.size != 0) fs::resize_file(file, c.size);
    FailingReads reads;
    reads.SetGameFolder(Utf8ToWide(folder_.string()));
    reads.SetUserFolder(nullptr);
    if (c.failRead) reads.failing = L"saves/Em_player_data.xml";
    PlayerProfile em(&reads);
    em.SetName(L"Em");
    EXPECT_FALSE(em.LoadProfile());
    em.RecordLevelScore(0, 0, 100);
    EXPECT_FALSE(em.SaveProfile());
    // A second save is tried as well, so the refusal must hold on later saves, not just the first.
    EXPECT_FALSE(em.SaveProfile());
    EXPECT_EQ(fs::file_size(file), c.size != 0 ? c.size : progress.size());
    if (c.size == 0) {
      EXPECT_EQ(ReadProgress("Em_player_data.xml"), progress);
    }
    // Unlike a file that fails to parse, an unreadable file gets no ".damaged" copy.
    EXPECT_FALSE(fs::exists(folder_ / "saves" / "Em_player_data.xml.damaged"));
    EXPECT_TRUE(Logged(L"player file 'saves/Em_player_data.xml' could not be read: it will not be saved over"));
  }
}

}  // namespace
