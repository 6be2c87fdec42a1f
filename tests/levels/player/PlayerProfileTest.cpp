// The player profile: best scores and their stars, the stage reached, saved outfits, tutorial
// flags, the choose-style lists, and indices from outside that select nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "levels/player/PlayerProfile.h"
#include "levels/player/TutorialTrigger.h"
#include "tests/levels/player/ProgressFixture.h"

namespace {

using levelstest::ProgressTest;
using Profile = ProgressTest;

// Gives every level of the stage the same score; since a best score only rises, a lower score
// leaves earlier ones in place.
void ScoreStage(PlayerProfile& profile, int stage, int score) {
  for (int level = 0; level < PlayerProfile::kLevels; ++level) profile.RecordLevelScore(stage, level, score);
}

TEST_F(Profile, ANewProfileIsCurrentWithEveryTutorialOn) {
  // Constructing the fixture's profile makes it the current one.
  EXPECT_EQ(GetCurrentProfile(), profile_.get());
  EXPECT_FALSE(profile_->HasLevelScore(0, 0));
  EXPECT_EQ(profile_->GetCurrentStage(), 0);
  for (int id = 0; id < TutorTrigger_Count; ++id) EXPECT_TRUE(profile_->GetTutorTrigger(id)) << id;
  EXPECT_STREQ(TutorialTriggerKey(TutorTrigger_ClothingDesigner_AccentColor), L"TutorTrigger_ClothingDesigner_AccentColor");

  profile_->SetName(L"Ann");
  profile_->RecordLevelScore(3, 4, 10);
  profile_->SetTutorTrigger(7, false);
  profile_->GetClosetStyle(L"mine")[1].shapeKit = L"kit";
  profile_->curStage = 3;
  profile_->sweepstakesEntered = true;
  // Reset returns every field changed above to its new-profile value: name, score, tutorial flag,
  // closet styles, stage and sweepstakes entry.
  profile_->Reset();
  EXPECT_EQ(profile_->GetName(), L"");
  EXPECT_EQ(profile_->GetLevelScore(3, 4), 0);
  EXPECT_TRUE(profile_->GetTutorTrigger(7));
  EXPECT_TRUE(profile_->closetStyles.empty());
  EXPECT_EQ(profile_->curStage, 0);
  EXPECT_FALSE(profile_->sweepstakesEntered);

  profile_.reset();
  // Destroying the current profile clears the current-profile pointer.
  EXPECT_EQ(GetCurrentProfile(), nullptr);
  EXPECT_EQ(CurrentSceneFileName(), L"") << "no profile, no scene";
  EXPECT_EQ(GetStageMusicName(), L"");
}

TEST_F(Profile, ABestScoreIsOnlyEverRaised) {
  profile_->RecordLevelScore(1, 2, 700);
  const struct {
    int32_t offered;
    int32_t kept;
  } cases[] = {{500, 700}, {700, 700}, {701, 701}, {-5, 701}};
  for (const auto& c : cases) {
    profile_->RecordLevelScore(1, 2, c.offered);
    EXPECT_EQ(profile_->GetLevelScore(1, 2), c.kept) << c.offered;
  }
  EXPECT_TRUE(profile_->HasLevelScore(1, 2));
  // A score recorded for stage 1, level 2 says nothing about stage 2, level 1.
  EXPECT_FALSE(profile_->HasLevelScore(2, 1));
}

TEST_F(Profile, StagesCountWhenAllTheirLevelsAreScored) {
  ScoreStage(*profile_, 0, 1);
  ScoreStage(*profile_, 2, 1);
  // Only levels 0 to 8 of stage 1, so that stage stays incomplete.
  for (int level = 0; level < 9; ++level) profile_->RecordLevelScore(1, level, 1);
  EXPECT_EQ(profile_->GetCurrentStage(), 2) << "stages 0 and 2 complete, stage 1 not";
  EXPECT_FALSE(profile_->AllLevelsScored());
  for (int stage = 0; stage < PlayerProfile::kStages; ++stage) ScoreStage(*profile_, stage, 1);
  // With all stages complete the stage reported is 9, the last stage index.
  EXPECT_EQ(profile_->GetCurrentStage(), 9);
  EXPECT_TRUE(profile_->AllLevelsScored());
}

TEST_F(Profile, TheFirstUnfinishedLevelIsTheFirstBelowTheStarsNeeded) {
  DefineStages(10);
  // Levels 0 to 3 one star (100 points), level 4 none; without "StarsToCompleteLevel" one star
  // completes a level.
  for (int level = 0; level < 4; ++level) profile_->RecordLevelScore(0, level, 100);
  // Here 100 points give one star.
  EXPECT_EQ(profile_->LevelStars(0, 3), 1);
  EXPECT_EQ(profile_->FirstUnfinishedLevel(), 4);

  // The global raises the requirement to three stars, so every one-star level is unfinished and
  // level 0 comes first.
  Load("globals.xml", R"(<int name="StarsToCompleteLevel" value="3"/>)");
  EXPECT_EQ(profile_->FirstUnfinishedLevel(), 0);
  for (int level = 0; level < 4; ++level) profile_->RecordLevelScore(0, level, 300);
  profile_->RecordLevelScore(0, 4, 299);
  // 299 points give two stars while 300 give three, so level 4 is the first below the requirement.
  EXPECT_EQ(profile_->LevelStars(0, 4), 2);
  EXPECT_EQ(profile_->FirstUnfinishedLevel(), 4);

  // Every stage complete: the stage is 9, and with its levels at three stars no level is left.
  for (int stage = 0; stage < PlayerProfile::kStages; ++stage) ScoreStage(*profile_, stage, 300);
  EXPECT_EQ(profile_->FirstUnfinishedLevel(), 9);
  EXPECT_EQ(profile_->LevelStars(0, 10), 0) << "no such level";
  EXPECT_EQ(profile_->LevelStars(10, 0), 0) << "no such stage";
}

TEST_F(Profile, TheFirstOutfitStoredInASlotStays) {
  ModelRecord first;
  first.score = 120;
  first.modelDescription = L"first";
  ModelRecord second = first;
  second.modelDescription = L"second";
  ModelRecord unscored = first;
  unscored.score = 0;

  profile_->StoreLevelOutfit(2, 3, 0, unscored);
  EXPECT_EQ(profile_->GetLevelOutfit(2, 3, 0), L"") << "a score of 0 stores nothing";
  profile_->StoreLevelOutfit(2, 3, 0, first);
  // The second outfit for slot 0 is ignored, while slot 2 stores its own, giving a count of 2.
  profile_->StoreLevelOutfit(2, 3, 0, second);
  profile_->StoreLevelOutfit(2, 3, 2, second);
  EXPECT_EQ(profile_->GetLevelOutfit(2, 3, 0), first.ToString());
  EXPECT_EQ(profile_->CountLevelOutfits(2, 3), 2);
  // Clearing frees the slot, so the next store takes it.
  profile_->ClearLevelOutfit(2, 3, 0);
  profile_->StoreLevelOutfit(2, 3, 0, second);
  EXPECT_EQ(profile_->GetLevelOutfit(2, 3, 0), second.ToString());
}

TEST_F(Profile, IndicesOutsideTheTablesSelectNothing) {
  ModelRecord record;
  record.score = 50;
  const struct {
    int stage, level, slot;
  } outside[] = {{-1, 0, 0}, {10, 0, 0}, {0, -1, 0}, {0, 10, 0}, {12, 12, 5}, {5, 5, -1}, {5, 5, 3}};
  for (const auto& o : outside) {
    // Only entries with an out-of-range stage or level get a score; the last two are real levels
    // with a bad slot, and scoring them would break the zero check below.
    const bool levelOutside = o.stage < 0 || o.stage > 9 || o.level < 0 || o.level > 9;
    if (levelOutside) profile_->RecordLevelScore(o.stage, o.level, 900);
    profile_->StoreLevelOutfit(o.stage, o.level, o.slot, record);
    EXPECT_EQ(profile_->GetLevelOutfit(o.stage, o.level, o.slot), L"");
    profile_->ClearLevelOutfit(o.stage, o.level, o.slot);
    EXPECT_EQ(profile_->GetLevelScore(o.stage, o.level), 0);
    EXPECT_EQ(profile_->LevelStars(o.stage, o.level), 0);
  }
  // Every table entry in range is still untouched afterwards.
  for (int stage = 0; stage < PlayerProfile::kStages; ++stage) {
    for (int level = 0; level < PlayerProfile::kLevels; ++level) {
      EXPECT_EQ(profile_->GetLevelScore(stage, level), 0) << "no write lands in another level";
      EXPECT_EQ(profile_->CountLevelOutfits(stage, level), 0);
    }
  }
  // Trigger ids below zero, exactly at the count and far above all select nothing.
  for (int id : {-1, static_cast<int>(TutorTrigger_Count), 1000}) {
    profile_->SetTutorTrigger(id, true);
    EXPECT_FALSE(profile_->GetTutorTrigger(id)) << id;
    EXPECT_EQ(TutorialTriggerKey(id), nullptr);
  }
}

TEST_F(Profile, ChooseStyleListsTakeTheFirstFiveBoardStylesWithExactNames) {
  // Six board styles on stage 0, of which only the first five are offered.
  DefineStages(1, {"Female P A", "Female P B", "Female P C", "Female P D", "Female P E", "Female P F"});
  std::vector<std::wstring> closet{L"left"}, free{L"left"};
  profile_->curLevel = 1;  // a level without a board: no styles at all
  CollectChooseStyleNames(closet, free);
  EXPECT_TRUE(closet.empty() && free.empty());

  profile_->curLevel = 0;
  profile_->GetClosetStyle(L"Female P F");  // sixth on the board: not offered
  profile_->GetClosetStyle(L"Female P C");
  profile_->GetClosetStyle(L"female p b");  // another letter case is another name
  profile_->GetClosetStyle(L"Female P A");
  CollectChooseStyleNames(closet, free);
  // Stored styles among the first five go to the closet list in board order, whatever order they
  // were stored in; the other three go to the free list.
  EXPECT_EQ(closet, (std::vector<std::wstring>{L"Female P A", L"Female P C"}));
  EXPECT_EQ(free, (std::vector<std::wstring>{L"Female P B", L"Female P D", L"Female P E"}));

  // An undefined level leaves both lists as they were.
  profile_->curStage = 4;
  CollectChooseStyleNames(closet, free);
  EXPECT_EQ(closet.size(), 2u);
}

TEST_F(Profile, SceneAndMusicNamesFollowTheCurrentStageAndLevel) {
  DefineStages(3);
  profile_->curStage = 1;
  profile_->curLevel = 4;
  // The scene file name is built from the current stage and level.
  EXPECT_EQ(CurrentSceneFileName(), L"scene_1_4.xml");
  profile_->curStage = 2;
  bool seen[2] = {};
  // Fifty draws make it very unlikely that one of the two variants never comes up by chance.
  for (int draw = 0; draw < 50; ++draw) {
    const std::wstring music = GetStageMusicName();
    ASSERT_TRUE(music == L"P Stage 2_0" || music == L"P Stage 2_1") << music;
    // The final digit is used as the index of the variant seen.
    seen[music.back() - L'0'] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1]);
  profile_->curStage = 7;
  // Stage 7 is beyond the three stages defined, so the stage part of the name is empty and only
  // the suffix remains.
  const std::wstring beyond = GetStageMusicName();
  EXPECT_TRUE(beyond == L"_0" || beyond == L"_1") << beyond;
}

TEST_F(Profile, ASweepstakesEntryWithoutAProfileGoesToTheNextOne) {
  profile_.reset();
  // The entry is set while no profile exists.
  SetPendingSweepstakesEntry();
  // The next profile constructed takes the pending entry.
  PlayerProfile entered(files_.get());
  EXPECT_TRUE(entered.sweepstakesEntered);
  PlayerProfile later(files_.get());
  EXPECT_FALSE(later.sweepstakesEntered) << "the entry was taken";
  // The most recently constructed profile is the current one.
  EXPECT_EQ(GetCurrentProfile(), &later);
}

}  // namespace
