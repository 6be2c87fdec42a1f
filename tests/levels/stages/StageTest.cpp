// Stages: a stage loads its level files while it is read, and stage and level numbers resolve to
// names, the empty name outside the lists.
#include <gtest/gtest.h>

#include "data/TResourceHandle.h"
#include "levels/stages/LevelStage.h"
#include "levels/stages/RunwayLevelData.h"
#include "levels/stages/StageList.h"
#include "tests/levels/LevelsFixture.h"

namespace {

using levelstest::LevelsTest;
using Stages = LevelsTest;

// Three level files are written under levels/ with a forward slash, yet the first stage names its
// path with a backslash, and the checks below expect all three files to load through it.
TEST_F(Stages, AStageLoadsItsLevelFiles) {
  for (const char* level : {"St 1", "St 2", "St 3"}) {
    WriteDefinitions(std::string("levels/") + level + ".xml",
                     std::string("<level name=\"") + level + "\" bg=\"bg " + level + "\"/>");
  }
  WriteDefinitions("elsewhere/St 4.xml", "<level name=\"St 4\"/>");
  // Of the first stage's children, only the named lowercase levelRef elements fill the list, so
  // the level indices come out as 0 to 2 for St 1 to St 3; LevelRef, the nameless levelRef and
  // other add nothing.
  Load("stages.xml", R"(
    <stage name="St Seaside" path="levels\">
      <levelRef name="St 1"/><LevelRef name="St 9"/><levelRef/><other name="St 9"/>
      <levelRef name="St 2"/><levelRef name="St 3"/>
    </stage>
    <stage name="St Seaside" path="elsewhere/"><levelRef name="St 4"/></stage>
    <stage name="St Empty"/>)");
  EXPECT_EQ(GetStageList().names, (std::vector<std::wstring>{L"St Seaside", L"St Empty"}))
      << "a stage of a name already defined is not built";
  EXPECT_EQ(GetStageName(0), L"St Seaside");
  // Two stages were built, so index 2 is one past the end and falls back to the empty name.
  EXPECT_EQ(GetStageName(2), L"");
  EXPECT_EQ(GetStageName(-1), L"");
  const std::wstring names[] = {GetLevelName(0, 0), GetLevelName(0, 1), GetLevelName(0, 2)};
  EXPECT_EQ(std::vector<std::wstring>(std::begin(names), std::end(names)),
            (std::vector<std::wstring>{L"St 1", L"St 2", L"St 3"}));
  EXPECT_EQ(GetLevelName(0, 3), L"");
  EXPECT_EQ(GetLevelName(0, -1), L"");
  // Stage 1 is St Empty, which has no levels, so even level 0 is out of range there.
  EXPECT_EQ(GetLevelName(1, 0), L"");
  EXPECT_EQ(GetLevelName(5, 0), L"");
  for (const std::wstring& name : names) {
    // Each listed name must resolve to a level loaded from its own file, with bg read from it,
    // e.g. St 2 gives "bg St 2".
    const TResourceHandle<RunwayLevelData> level{istring(name)};
    ASSERT_TRUE(level) << name;
    EXPECT_EQ(level->bg, L"bg " + name);
  }
  EXPECT_FALSE(Registry().IsDefined(L"St 9"));
  EXPECT_FALSE(Registry().IsDefined(L"St 4")) << "the second stage of the name loads nothing";
}

// The level's file is absent from nowhere/, yet the name still takes index 0 in the stage; only
// the resource lookup fails.
TEST_F(Stages, AMissingLevelFileStillListsTheLevel) {
  Load("stages.xml", R"(<stage name="St Gaps" path="nowhere/"><levelRef name="St Lost"/></stage>)");
  EXPECT_EQ(GetLevelName(0, 0), L"St Lost");
  EXPECT_FALSE(TResourceHandle<RunwayLevelData>(L"St Lost"));
}

}  // namespace
