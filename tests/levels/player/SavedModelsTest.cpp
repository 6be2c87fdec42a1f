// Saved models: the record's text form reads back whatever its fields hold, and the gallery keeps
// eight records, dropping the lowest-scored for the newest.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/Actor.h"
#include "levels/player/ModelHolder.h"
#include "levels/player/ModelRecord.h"
#include "shell/settings/PlayerList.h"

namespace {

// The description comes from the score, so Record(40) is described "model_f40", which the
// actor-maker test relies on.
ModelRecord Record(int32_t score) {
  ModelRecord record;
  record.score = score;
  record.modelDescription = L"model_f" + std::to_wstring(score);
  return record;
}

// Scores in the holder's stored order, so tests can check both which records were kept and their
// order.
std::vector<int32_t> Scores(const ModelHolder& holder) {
  std::vector<int32_t> scores;
  for (const ModelRecord& record : holder.records) scores.push_back(record.score);
  return scores;
}

// Nineteen fields: score, description, fifteen item slots, hair and face, each followed by a
// comma, with empty items written as "empty".
TEST(ModelRecordText, WritesNineteenFieldsWithEmptyPiecesAsTheWordEmpty) {
  ModelRecord record;
  record.score = 1250;
  record.modelDescription = L"D";
  record.items[1] = L"top";
  record.items[2] = L"skirt";
  record.items[3] = L"shoes";
  record.hair = L"H";
  record.face = L"F";
  EXPECT_EQ(record.ToString(),
            L"1250,D,empty,top,skirt,shoes,empty,empty,empty,empty,empty,empty,empty,empty,empty,empty,empty,H,F,");
}

TEST(ModelRecordText, EveryRecordReadsBackAsItWas) {
  ModelRecord full;
  full.score = -7;
  full.modelDescription = L"model_f1";
  for (size_t type = 0; type < full.items.size(); ++type) full.items[type] = L"item" + std::to_wstring(type);
  full.hair = L"hair2";
  full.face = L"face3";

  ModelRecord noDescription = full;
  noDescription.modelDescription.clear();
  ModelRecord faceWithoutHair = full;
  faceWithoutHair.hair.clear();
  ModelRecord allEmptyItems;
  allEmptyItems.score = 300;
  allEmptyItems.modelDescription = L"model_m2";
  allEmptyItems.hair = L"h";
  allEmptyItems.face = L"f";
  // Commas and backslashes inside fields must be escaped on writing so the text splits back at the
  // right commas.
  ModelRecord separators = full;
  separators.modelDescription = L"a,b\\c\\,";
  separators.items[14] = L"Ann, the \\ player::top";
  separators.face = L",";

  const struct {
    const char* what;
    ModelRecord record;
  } cases[] = {{"every field", full},
               {"empty description", noDescription},
               {"empty hair with a face", faceWithoutHair},
               {"every item empty", allEmptyItems},
               {"commas and backslashes in fields", separators},
               {"a new record", ModelRecord()}};
  for (const auto& c : cases) {
    ModelRecord read = Record(99);  // reading empties what the record held
    // Item 4 is filled as well, so a case whose text leaves it empty must overwrite it.
    read.items[4] = L"left over";
    read.FromString(c.record.ToString());
    EXPECT_EQ(read, c.record) << c.what << ": " << c.record.ToString();
  }
}

// A score that is not a number reads as 0. "c\\," is an escaped comma, joining "c,d" into one
// item. Fields past the face, such as "more", are ignored.
TEST(ModelRecordText, ShortOrForeignTextsLeaveMissingFieldsEmpty) {
  const struct {
    const wchar_t* text;
    int32_t score;
    const wchar_t* description;
    const wchar_t* item0;
    const wchar_t* face;
  } cases[] = {
      {L"", 0, L"", L"", L""},
      {L"250,model_f1,", 250, L"model_f1", L"", L""},
      {L"x,model_f1", 0, L"model_f1", L"", L""},
      // A lone backslash before another character is kept as it stands.
      {L"5,a\\b,c\\,d,", 5, L"a\\b", L"c,d", L""},
      {L"1,d,empty,empty,empty,empty,empty,empty,empty,empty,empty,empty,empty,empty,empty,empty,empty,h,f,more,", 1,
       L"d", L"", L"f"},
  };
  for (const auto& c : cases) {
    ModelRecord record;
    record.FromString(c.text);
    EXPECT_EQ(record.score, c.score) << c.text;
    EXPECT_EQ(record.modelDescription, c.description) << c.text;
    EXPECT_EQ(record.items[0], c.item0) << c.text;
    EXPECT_EQ(record.face, c.face) << c.text;
  }
}

// The holder keeps at most eight records. A ninth add removes the first lowest-scored record and
// appends the newest, even when the newest scores below all of them.
TEST(ModelHolder, KeepsEightDroppingTheLowestScoredForTheNewest) {
  const struct {
    std::vector<int32_t> adds;
    std::vector<int32_t> kept;
  } cases[] = {
      {{10, 20, 30, 40, 50, 60, 70, 80, 90}, {20, 30, 40, 50, 60, 70, 80, 90}},
      // The first of two lowest goes; the newest is kept even below every other.
      {{50, 40, 40, 60, 70, 80, 90, 100, 5}, {50, 40, 60, 70, 80, 90, 100, 5}},
      {{50, 40, 40, 60, 70, 80, 90, 100, 5, 45}, {50, 40, 60, 70, 80, 90, 100, 45}},
      // A record holding the largest score is never chosen: with eight of them nothing makes room.
      {{INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, 1},
       {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX}},
  };
  for (const auto& c : cases) {
    ModelHolder holder;
    for (int32_t score : c.adds) {
      const ModelRecord record = Record(score);
      holder.Add(&record);
    }
    // Adding a null record changes nothing, so the kept list is the one left by the last real add.
    holder.Add(nullptr);
    EXPECT_EQ(Scores(holder), c.kept);
  }
}

TEST(ModelHolder, ScoresOutsideTheRecordsAreZeroAndTheSortIsStable) {
  ModelHolder holder;
  // An empty holder has no lowest record and reports -1.
  EXPECT_EQ(holder.LowestScoreIndex(), -1);
  for (int32_t score : {30, 10, 30, 20}) {
    const ModelRecord record = Record(score);
    holder.Add(&record);
  }
  holder.records[0].modelDescription = L"first thirty";
  // Of 30, 10, 30 and 20, index 1 holds the lowest.
  EXPECT_EQ(holder.LowestScoreIndex(), 1);
  // Index 4 is one past the last record, and -1 and 8 are outside too, so all read as 0.
  for (int index : {-1, 4, 8}) EXPECT_EQ(holder.GetScore(index), 0) << index;
  EXPECT_EQ(holder.GetScore(2), 30);
  // The sort is stable: the first 30, marked by its description, stays ahead of the second and
  // ends at index 2.
  holder.SortByScore();
  EXPECT_EQ(Scores(holder), (std::vector<int32_t>{10, 20, 30, 30}));
  EXPECT_EQ(holder.records[2].modelDescription, L"first thirty");
}

TEST(ModelHolder, SavesEightAndLoadsWithoutGaps) {
  zs::PlayerList list;
  list.AddPlayer(L"Ann");
  ModelHolder saved;
  for (int32_t score : {5, 4, 3, 2, 1}) {
    ModelRecord record = Record(score);
    record.hair.clear();  // empty fields read back in place
    saved.Add(&record);
  }
  saved.Save(list, L"Ann");
  ModelHolder loaded;
  const ModelRecord stale = Record(77);
  // A stale record is present before the load, so Load must replace the records rather than append
  // to them.
  loaded.Add(&stale);
  loaded.Load(list, L"Ann");
  EXPECT_EQ(loaded.records, saved.records);

  // Numbers 0 and 2 only: two records, no gap; keys past 7 are not read.
  zs::PlayerList gaps;
  gaps.AddPlayer(L"Bo");
  gaps.SetString(L"Bo", L"ModelHolder_model_0", Record(10).ToString());
  gaps.SetString(L"Bo", L"ModelHolder_model_2", Record(30).ToString());
  // Keys are read only for numbers 0 to 7, so number 8 is ignored, and the missing number 1 leaves
  // no gap.
  gaps.SetString(L"Bo", L"ModelHolder_model_8", Record(90).ToString());
  loaded.Load(gaps, L"Bo");
  EXPECT_EQ(Scores(loaded), (std::vector<int32_t>{10, 30}));

  // A holder grown past eight by hand saves its first eight.
  ModelHolder big;
  // Records are pushed directly, bypassing Add's limit of eight.
  for (int32_t score = 1; score <= 9; ++score) big.records.push_back(Record(score));
  zs::PlayerList many;
  many.AddPlayer(L"Cy");
  big.Save(many, L"Cy");
  EXPECT_TRUE(many.GetString(L"Cy", L"ModelHolder_model_8").empty());
  EXPECT_EQ(many.GetString(L"Cy", L"ModelHolder_model_7"), Record(8).ToString());
}

TEST(ModelHolder, ModelActorsComeFromTheInstalledMaker) {
  ModelHolder holder;
  const ModelRecord record = Record(40);
  holder.Add(&record);
  // With no maker installed, no actor is created.
  EXPECT_EQ(holder.CreateModelActor(0), nullptr) << "no model display installed";

  // An index with no record (1 here) calls the maker with null, while a negative index gives no
  // actor at all.
  ModelHolder::SetModelActorMaker([](const ModelRecord* dressed) {
    return new zs::Actor(dressed ? dressed->modelDescription : std::wstring(L"random female"));
  });
  const std::unique_ptr<zs::Actor> kept(holder.CreateModelActor(0));
  const std::unique_ptr<zs::Actor> random(holder.CreateModelActor(1));
  const std::unique_ptr<zs::Actor> negative(holder.CreateModelActor(-1));
  // The static maker is cleared before the assertions, so a failing assertion cannot leave it
  // installed for later tests.
  ModelHolder::SetModelActorMaker(nullptr);
  ASSERT_TRUE(kept && random);
  EXPECT_EQ(kept->GetName(), L"model_f40");
  EXPECT_EQ(random->GetName(), L"random female");
  EXPECT_EQ(negative, nullptr);
}

}  // namespace
