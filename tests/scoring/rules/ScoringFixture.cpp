/*
 * Builds the scoring fixture on the levels fixture. SetUp and TearDown clear the developer-mode
 * query, and SetUp also clears the once-logged lines, so no case inherits state from another.
 * LoadCatalog writes a fixed kit file before the test's own definitions. MarkLog and
 * CountLinesContaining together count the log lines written after the newest marker.
 */
#include "tests/scoring/rules/ScoringFixture.h"

#include "data/ZuvoResourceRegistry.h"
#include "data/catalog/ClothingFactories.h"
#include "data/catalog/ClothingItemRegistry.h"
#include "data/catalog/ClothingKitRegistry.h"
#include "levels/LevelFactories.h"
#include "levels/styles/OutfitAttributeDataList.h"
#include "levels/styles/StyleRegistry.h"
#include "scoring/rules/DeveloperModeQuery.h"
#include "scoring/rules/ScoringLog.h"
#include "shell/system/Log.h"

namespace scoringtest {

void ScoringTest::SetUp() {
  LevelsTest::SetUp();
  scoring::ForgetLoggedLinesForTests();
  InstallDeveloperModeQuery(nullptr);
}

void ScoringTest::TearDown() {
  InstallDeveloperModeQuery(nullptr);
  LevelsTest::TearDown();
}

void ScoringTest::LoadCatalog(const std::string& definitions, bool indexCombos) {
  Load("kits.xml",
       R"(<kit name="k_top" kitType="Shirt" layer="3"/>
          <kit name="k_bottom" kitType="Pants" layer="2"/>
          <kit name="k_shoes" kitType="Shoes" layer="1"/>
          <kit name="k_suit" kitType="Suit" layer="3"/>
          <kit name="k_hat" kitType="acc" acc_type="Hat" layer="8"/>)");
  Load("defs.xml", definitions);
  // Indexing comes after both loads, so it sees the styles and combos the test has just given.
  if (indexCombos) IndexAttributeCombos(L"AllAttributeCombos");
}

void ScoringTest::ResetCatalog() {
  Registry().ResetForTests();
  RegisterClothingFactories(Registry());
  RegisterLevelFactories(Registry());
  GetClothingKitRegistry().Clear();
  GetClothingItemRegistry().Clear();
  GetStyleRegistry().Clear();
  scoring::ForgetLoggedLinesForTests();
}

void ScoringTest::MarkLog() {
  // Each marker carries a rising case number, so an earlier marker can never match and counting
  // restarts after the newest one.
  caseMarker_ = L"--- scoring case " + std::to_wstring(++cases_) + L" ---\n";
  zs::LogLine(caseMarker_);
}

int ScoringTest::CountLinesContaining(const std::wstring& text) const {
  bool afterMarker = false;
  int count = 0;
  for (const std::wstring& logged : zs::LockLogLines()) {
    // Until MarkLog is first called, the inherited marker_ is the line that counting starts after;
    // lines before the marker are never counted.
    if (logged == (caseMarker_.empty() ? marker_ : caseMarker_)) afterMarker = true;
    else if (afterMarker && logged.find(text) != std::wstring::npos) ++count;
  }
  // Pairs with LockLogLines above; the lines stay locked for the whole scan and are released only
  // here.
  zs::UnlockLogLines();
  return count;
}

}  // namespace scoringtest
