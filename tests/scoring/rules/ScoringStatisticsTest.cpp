// The scoring statistics run at the end of a catalogue load: the switches of
// "xml\Diagnostics.xml", the re-seeded generator, and the reports of a tiny catalogue.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/win32/CrtRandom.h"
#include "scoring/rules/ReportText.h"
#include "scoring/rules/RunScoringDiagnostics.h"
#include "scoring/rules/ScoringReports.h"
#include "scoring/rules/ScoringStatistics.h"
#include "shell/system/Thread.h"
#include "tests/scoring/rules/ScoringFixture.h"

namespace {

namespace fs = std::filesystem;
using scoringtest::ScoringTest;

// One style, one item of each main type, all of them casual: every piece scores 100.
constexpr const char* kTinyCatalog = R"(
  <float name="ScoringGranularity" value="10"/>
  <float name="ModelMissingPieceMultiplier" value="0.5"/>
  <Style name="Breezy"><attribute id="casual" weight="2"/></Style>
  <kit name="f_top" kitType="Shirt" gender="female"/><kit name="f_bottom" kitType="Pants" gender="female"/>
  <kit name="f_shoes" kitType="Shoes" gender="female"/><kit name="f_suit" kitType="Suit" gender="female"/>
  <shirt name="tee" kit="f_top"><attribute id="casual"/><attribute id="breezy"/></shirt>
  <pants name="jeans" kit="f_bottom"><attribute id="casual"/><attribute id="breezy"/></pants>
  <shoes name="sneakers" kit="f_shoes"><attribute id="casual"/><attribute id="breezy"/></shoes>
  <suit name="overall" kit="f_suit"><attribute id="casual"/><attribute id="breezy"/></suit>
  <AttributeCombos name="AllAttributeCombos"/>)";

// Builds the body of Diagnostics.xml. It holds the master switch, the counts n, m and k, and the
// summary-only flag. The item table, isolated item dump and level dump are always on here, and the
// all-styles sort is always off.
std::string Switches(bool enabled, int n, int m, int k, bool summariesOnly = false) {
  const auto flag = [](const char* name, bool on) {
    return std::string("<bool name=\"") + name + "\" value=\"" + (on ? "true" : "false") + "\"/>";
  };
  const auto count = [](const char* name, int value) {
    return std::string("<int name=\"") + name + "\" value=\"" + std::to_string(value) + "\"/>";
  };
  return flag("DIAGNOSTIC_EnableStatCollection", enabled) + count("DIAGNOSTIC_generate_n_random_outfits", n) +
         count("DIAGNOSTIC_pick_at_least_n_random_items", m) + flag("DIAGNOSTIC_OnlyDumpSummaryFiles", summariesOnly) +
         flag("DIAGNOSTIC_Enable_items_simple_stats.txt", true) + flag("DIAGNOSTIC_EnableIsolatedItemScoringDump", true) +
         flag("DIAGNOSTIC_all_styles_sorted_in_per_style_report", false) +
         count("DIAGNOSTIC_onepiece_random_count", k) + flag("DIAGNOSTIC_EnableLevelScoringDump", true);
}

class ScoringStatisticsTest : public ScoringTest {
 protected:
  std::vector<std::string> FilesOfTheFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
      if (entry.is_regular_file()) names.push_back(fs::relative(entry.path(), folder_).string());
    }
    // Sorting makes two listings compare equal whatever order the directory iteration returns.
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string Read(const std::string& name) const {
    std::ostringstream text;
    // Binary mode keeps the report's "\n" endings byte for byte, which the exact string
    // comparisons rely on.
    text << std::ifstream(folder_ / name, std::ios::binary).rdbuf();
    return text.str();
  }
};

TEST_F(ScoringStatisticsTest, OffWritesNothingButLogsTheCountsAndReseedsTheGenerator) {
  LoadCatalog(kTinyCatalog);
  // Collection is off, with counts 7, 3 and 2, so the run should only log and re-seed.
  WriteDefinitions("xml/Diagnostics.xml", Switches(false, 7, 3, 2));
  const std::vector<std::string> before = FilesOfTheFolder();
  // A fixed seed first, so a draw taken after the run shows whether the run re-seeded the
  // generator.
  crt_srand(12345);
  const std::time_t start = std::time(nullptr);
  RunScoringDiagnostics();
  const int drawn = crt_rand();
  const std::time_t end = std::time(nullptr);
  EXPECT_EQ(FilesOfTheFolder(), before);
  // The counts are logged even when collection is off: the switch as 0, then n and m.
  EXPECT_EQ(CountLinesContaining(L"0, 7, 3"), 1);
  EXPECT_EQ(CountLinesContaining(L"Stat collection enabled"), 0);
  bool seededWithTheTime = false;
  // The run must have seeded with some second between start and end. Re-seeding with each
  // candidate and comparing the first draw finds it.
  for (std::time_t t = start; t <= end; ++t) {
    crt_srand(static_cast<unsigned>(t));
    seededWithTheTime = seededWithTheTime || crt_rand() == drawn;
  }
  EXPECT_TRUE(seededWithTheTime);

  // Without the file every switch is missing: off, each missing one said once.
  RemoveFile("xml/Diagnostics.xml");
  const std::vector<std::string> withoutFile = FilesOfTheFolder();
  MarkLog();
  RunScoringDiagnostics();
  RunScoringDiagnostics();
  EXPECT_EQ(FilesOfTheFolder(), withoutFile);
  // Two runs give two count lines, all zero because every missing switch reads as off or 0.
  EXPECT_EQ(CountLinesContaining(L"0, 0, 0"), 2);
  // At most one line over both runs, because the missing-switch notice is logged only once.
  EXPECT_LE(CountLinesContaining(L"DIAGNOSTIC_EnableStatCollection is not defined"), 1);
}

TEST_F(ScoringStatisticsTest, TheTinyCatalogsOutfitReportEndsWithItsOnePieceOutfits) {
  LoadCatalog(kTinyCatalog);
  // A stage of one level whose racks hold the four items, and one level that is not defined.
  WriteDefinitions("levels/L1.xml", R"(<level name="L1"><StyleBoard><StyleEntry style="Breezy" gender="female"/>
      </StyleBoard><racks><rack shape="Main"><clothingDistributionList><clothingDistribution item="tee"/>
      <clothingDistribution item="jeans"/><clothingDistribution item="sneakers"/><clothingDistribution item="overall"/>
      <clothingDistribution item="ghost"/></clothingDistributionList></rack></racks></level>)");
  // Nowhere has no level file, so the run must report it and still go on with L1.
  Load("stages.xml", R"(<stage name="S" path="levels/"><levelRef name="L1"/><levelRef name="Nowhere"/></stage>)");
  // Collection is on, with five random outfits, no minimum of items and a one-piece count of 2.
  WriteDefinitions("xml/Diagnostics.xml", Switches(true, 5, 0, 2));
  RunScoringDiagnostics();
  EXPECT_EQ(CountLinesContaining(L"1, 5, 0"), 1);
  EXPECT_EQ(CountLinesContaining(L"Stat collection enabled"), 1);
  // Every piece category averages 100 here, so their rows share this text.
  const std::string block100 =
      "avg, 100, base_avg, 100, bonus_avg, 0, raw avg == 100, raw base_avg == 100, raw bonus_avg == 0, ";
  const std::string report = Read("Breezy (random_outfits_simple_stats).txt");
  // Totals: tee/jeans/sneakers rows score 300 and overall/sneakers rows 200. Shoes appear in all 5
  // outfits, tops in 2 and the one-piece in 3. The outfit average is (2×300 + 3×200) / 5 = 1200 /
  // 5 = 240.
  const std::string expected =
      " ,  ,  , Breezy, scores,  ,  ,  , \n"
      "top/onePiece, bottom, shoes, total, top/onePiece, bottom, shoes, bonus, \n"
      " ,  ,  , \n"
      "tee, jeans, sneakers, 300, 100, 100, 100, 0, \n"
      "tee, jeans, sneakers, 300, 100, 100, 100, 0, \n"
      "overall,  , sneakers, 200, 100,  , 100, 0, \n"
      "overall,  , sneakers, 200, 100,  , 100, 0, \n"
      "overall,  , sneakers, 200, 100,  , 100, 0, \n"
      "\n\n"
      "---------------------------------------------------\n"
      "Style Scoring Breakdown\n"
      "---------------------------------------------------\n"
      "\n\n"
      "Breezy\n"
      " Tops " + block100 + "count == 2, raw count == 2, total == 200, base == 200, bonus == 0, \n"
      " Bottoms " + block100 + "count == 2, raw count == 2, total == 200, base == 200, bonus == 0, \n"
      " Shoes " + block100 + "count == 5, raw count == 5, total == 500, base == 500, bonus == 0, \n"
      " OnePiece " + block100 + "count == 3, raw count == 3, total == 300, base == 300, bonus == 0, \n"
      "\n"
      " Outfit Total (with bonuses) avg, 240, base_avg, 240, bonus_avg, 0, raw avg == 240, raw base_avg == 240, "
      "raw bonus_avg == 0, count == 5, raw count == 5, total == 1200, base == 1200, bonus == 0, \n"
      "\n"
      "\n\n"
      "---------------------------------------------------\n"
      "\n\n";
  EXPECT_EQ(report, expected);
  // The summary holds the statistics part alone.
  const std::string summary = Read("ALL Summary (random_outfits_simple_stats).txt");
  // The summary runs from the blank lines before "Breezy" through the two newlines just before the
  // last rule of the expected report.
  EXPECT_EQ(summary, expected.substr(expected.find("\n\nBreezy\n"), expected.rfind("\n\n-----") + 2 -
                                                                        expected.find("\n\nBreezy\n")));
  // The level's report: for its one shoe, top with bottom, then the one-piece.
  const std::string level = Read("L1_female_level_outfits_simple_stats.txt");
  EXPECT_NE(level.find("\ntee, jeans, sneakers, 300, 100, 100, 100, 0, \noverall,  , sneakers, 200, 100,  , 100, 0, \n\n"),
            std::string::npos);
  // Counted once, and L1's report was still written above, so the undefined level is skipped
  // without stopping the stage.
  EXPECT_EQ(CountLinesContaining(L"level Nowhere of stage S is not defined"), 1);
  EXPECT_NE(Read("ALL Levels Summary (level_outfits_simple_stats).txt").find("\n\nBreezy\n Tops "), std::string::npos);
  // The items table: each item's attribute count, gender and type, and its points for the style.
  EXPECT_EQ(Read("items_simple_stats.txt"),
            " ,  ,  ,  , Breezy,  ,  , \n"
            "Name, Atts, Gender, Type, atts, base, bonus, \n"
            "tee, 6, female, tops, 1, 100, 0, \n"
            "jeans, 6, female, bottoms, 1, 100, 0, \n"
            "sneakers, 6, female, shoes, 1, 100, 0, \n"
            "overall, 6, female, suit, 1, 100, 0, \n");
}

TEST_F(ScoringStatisticsTest, TheItemReportSaysWhichTypesAStyleHasNoneOfOrScoredNothingFor) {
  LoadCatalog(R"(<float name="ScoringGranularity" value="10"/>
      <Style name="Breezy"><attribute id="casual" weight="2"/></Style>
      <shirt name="tee" kit="k_top"><attribute id="casual"/><attribute id="breezy"/></shirt>
      <shoes name="breezy_slippers" kit="k_shoes"/>
      <AttributeCombos name="AllAttributeCombos"/>)");
  ReportText out;
  // The report covers two items and one style. Only tee has attributes; breezy_slippers has none.
  WriteStyleItemReport(out, {istring(L"tee"), istring(L"breezy_slippers")}, {L"Breezy"}, true, false);
  const std::string text = out.GetBytes();
  EXPECT_NE(text.find("\n-------------------------------------\nStyles (ACROSS) highest to lowest scoring (DOWN)\n"),
            std::string::npos);
  // Items are listed highest to lowest: tee at 100, then breezy_slippers at 0.
  EXPECT_NE(text.find("Breezy,  , \ntee, 100, \nbreezy_slippers, 0, \n"), std::string::npos);
  // Tops: tee scored, giving 1 of 1 with 100.
  EXPECT_NE(text.find("Breezy, , \ntops 1 scored out of 1, 100, \n"), std::string::npos);
  EXPECT_NE(text.find("NO bottoms types found, 0, \n"), std::string::npos);
  // The only shoe scored nothing, and the report flags that as a possible problem.
  EXPECT_NE(text.find("shoes 0 scored out of 1 (problem?), 0, \n"), std::string::npos);
  // The average is taken over the scoring items only: 1 of the 2 items, at 100.
  EXPECT_NE(text.find("Total average scores for items\n\nBreezy x 1 of 2, 100, \n"), std::string::npos);
}

// Style names with a slash or a "..\" path still give single file names. The slash is written as
// %2F, and no report lands two levels up.
TEST_F(ScoringStatisticsTest, ReportsNamedByTheDataStayInsideTheFolder) {
  LoadCatalog(R"(<float name="ScoringGranularity" value="10"/>
      <Style name="a/b"><attribute id="casual"/></Style>
      <Style name="..\..\up"><attribute id="casual"/></Style>
      <kit name="f_top" kitType="Shirt" gender="female"/>
      <shirt name="tee" kit="f_top"><attribute id="casual"/><attribute id="breezy"/></shirt>
      <AttributeCombos name="AllAttributeCombos"/>)");
  WriteDefinitions("xml/Diagnostics.xml", Switches(true, 1, 0, 0));
  RunScoringDiagnostics();
  EXPECT_TRUE(fs::exists(folder_ / "a%2Fb (random_outfits_simple_stats).txt"));
  EXPECT_FALSE(fs::exists(folder_ / "a"));
  EXPECT_FALSE(fs::exists(folder_.parent_path().parent_path() / "up (random_outfits_simple_stats).txt"));
  // Every report is a file of the folder itself.
  for (const std::string& name : FilesOfTheFolder()) {
    // Definition files are left out of the check; every other file must sit at the top of the
    // folder.
    if (name.rfind("xml/", 0) != 0 && name.find(".xml") == std::string::npos) {
      EXPECT_EQ(name.find('/'), std::string::npos) << name;
    }
  }
}

// Runs the statistics as the boot's loader does, only once its stop has been asked for.
class StoppedLoader : public zs::Thread {
 public:
  // The destructor stops and joins the thread, so it never outlives the test and its catalogue.
  ~StoppedLoader() override { StopAndWait(); }
  // Spins until a stop is requested, so the diagnostics always start with the request already
  // made.
  int Run() override {
    while (!IsStopRequested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    RunScoringDiagnostics();
    return 0;
  }
};

TEST_F(ScoringStatisticsTest, ALoaderAskedToStopWritesNoReport) {
  LoadCatalog(kTinyCatalog);
  WriteDefinitions("xml/Diagnostics.xml", Switches(true, 5, 0, 2));
  const std::vector<std::string> before = FilesOfTheFolder();
  StoppedLoader loader;
  loader.Start();
  // Terminate makes the stop request that releases Run, and the diagnostics that follow must then
  // write nothing.
  loader.Terminate();
  EXPECT_EQ(FilesOfTheFolder(), before);
  // The same run on a thread nobody stops writes its reports.
  RunScoringDiagnostics();
  EXPECT_NE(FilesOfTheFolder(), before);
}

}  // namespace
