/*
 * Runs the developer's scoring statistics after a catalogue load. RunScoringDiagnostics reloads
 * the switch file and re-seeds the random generator. Only when DIAGNOSTIC_EnableStatCollection is
 * true does it fill a Run and call its report steps in a fixed order. Run::Prepare must come
 * first: it fills genders and styles as parallel vectors, where index g of one matches index g of
 * the other, and every later step walks them. Each step builds ReportText objects, hands them with
 * item lists or generated outfits to the scoring report writers, and saves them under escaped
 * names. Stopped is checked between reports.
 */
#include "scoring/rules/RunScoringDiagnostics.h"

#include <atomic>
#include <ctime>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "data/RandomShuffle.h"
#include "data/TResourceHandle.h"
#include "data/ZuvoResourceRegistry.h"
#include "data/catalog/ClothingItemData.h"
#include "data/catalog/ClothingItemRegistry.h"
#include "levels/CatalogLoadServices.h"
#include "levels/stages/LevelStage.h"
#include "levels/stages/RunwayLevelData.h"
#include "levels/stages/StageList.h"
#include "levels/styles/StyleRegistry.h"
#include "platform/win32/CrtRandom.h"
#include "platform/win32/threads/WinThread.h"
#include "scoring/rules/ReportText.h"
#include "scoring/rules/ScoringReports.h"
#include "scoring/rules/StyleAliases.h"
#include "shell/files/FileNames.h"
#include "shell/system/DebugStream.h"

namespace {

// Loaded by LoadResourceFile at each run and named in every missing-switch log line.
constexpr const wchar_t* kDiagnosticsFile = L"xml\\Diagnostics.xml";

// The run may be long and the boot's loader runs it: a quit during the loading bar stops it
// between reports (no report is left half-written).
bool Stopped() {
  // The atomic exchange lets only the first caller that sees the stop log it, even when several
  // threads check at once; every later call returns true silently.
  if (!IsThreadStopRequested()) return false;
  static std::atomic<bool> said{false};
  if (!said.exchange(true)) zs::DebugStream() << L"RunScoringDiagnostics: stopped by the loader";
  return true;
}

// A switch the file does not define counts false or 0; said once per name and process.
void LogMissingOnce(const wchar_t* name, const wchar_t* meaning) {
  // The static lock and set outlive each run, so a name missing in one catalogue load is not
  // logged again in the next; insert's second is false for a name already said.
  static std::mutex lock;
  static std::set<std::wstring> said;
  std::lock_guard<std::mutex> guard(lock);
  if (!said.insert(name).second) return;
  zs::DebugStream() << L"RunScoringDiagnostics: " << name << L" is not defined in " << kDiagnosticsFile
                    << L"; it counts as " << meaning;
}

bool ReadSwitch(const wchar_t* name) {
  // A handle that holds no value means the loaded data gave no bool of this name.
  TResourceHandle<bool> value{istring(name)};
  if (value) return *value;
  LogMissingOnce(name, L"false");
  return false;
}

int ReadCount(const wchar_t* name) {
  TResourceHandle<int> value{istring(name)};
  if (value) return *value;
  LogMissingOnce(name, L"0");
  return 0;
}

// Draws the last name of a pool that is refilled, shuffled, from every candidate when empty;
// without candidates the empty name.
class ShuffleBag {
 public:
  // The candidate list is kept whole so each emptied pool can be refilled: every name is drawn
  // once per round before any repeats, e.g. three candidates come out in a shuffled order of all
  // three, then in a new shuffle.
  explicit ShuffleBag(std::vector<istring> candidates) : candidates_(std::move(candidates)) {}
  std::wstring Draw() {
    if (candidates_.empty()) return std::wstring();
    if (pool_.empty()) {
      pool_ = candidates_;
      RandomShuffle(pool_);
    }
    const istring name = pool_.back();
    pool_.pop_back();
    return name.GetText();
  }

 private:
  std::vector<istring> candidates_;
  std::vector<istring> pool_;
};

// Report file names come from style and level names of the data: escaped, they stay one name
// inside the game folder.
std::wstring ReportFileName(const std::wstring& dataName, const std::wstring& suffix) {
  return zs::EscapeFileName(dataName + suffix);
}

struct Run {
  std::vector<istring> genders;
  std::vector<std::vector<std::wstring>> styles;  // per gender, in text order
  bool summariesOnly = false;
  int outfitsPerStyle = 0;
  int itemsPerType = 0;

  // Names of the style guide starting "Male" belong to the men, the rest to the women.
  std::vector<std::wstring> StylesOf(const istring& gender) const {
    std::set<std::wstring> names;
    // Only male or female gets styles; any other gender name gets an empty list. The set drops
    // duplicate names and sorts them. compare(0, 4, ...) is case-sensitive, so "MaleCasual" goes
    // to the men and "maleCasual" to the women.
    const bool male = gender == istring(L"male");
    const bool female = gender == istring(L"female");
    for (const std::wstring& style : GetStyleRegistry().names) {
      const bool maleStyle = style.compare(0, 4, L"Male") == 0;
      if ((maleStyle && male) || (!maleStyle && female)) names.insert(style);
    }
    return std::vector<std::wstring>(names.begin(), names.end());
  }

  void Prepare() {
    // One entry per gender key of the catalogue, in the map's order, so genders[g] and styles[g]
    // always describe the same gender.
    for (const auto& [gender, byType] : GetClothingItemRegistry().GetNamesByGenderAndType()) {
      genders.push_back(gender);
      styles.push_back(StylesOf(gender));
    }
  }

  void IsolatedItemReports() {
    const auto& catalogue = GetClothingItemRegistry().GetNamesByGenderAndType();
    for (size_t g = 0; g < genders.size() && !Stopped(); ++g) {
      std::vector<istring> items;
      // All of the gender's items across every clothing type, concatenated in the map's type
      // order; at() relies on the gender still being a key, as Prepare found it.
      for (const auto& [type, names] : catalogue.at(genders[g])) items.insert(items.end(), names.begin(), names.end());
      const std::wstring gender = genders[g].GetText();
      ReportText all;
      // The two reports differ only in the two flags passed to WriteStyleItemReport; their file
      // names tell them apart.
      WriteStyleItemReport(all, items, styles[g], false, true);
      all.Save(ReportFileName(gender, L"_all_items_by_all_styles_stats.txt"));
      ReportText selected;
      WriteStyleItemReport(selected, items, styles[g], true, false);
      selected.Save(ReportFileName(gender, L"_style_selected_items_by_all_styles_stats.txt"));
    }
  }

  void RandomOutfitReports() {
    ReportText summary;
    LoadStyleAliases();
    // Both values are read once per run, before any style. The switch appends the gender's other
    // styles after the current one in each report. The count sets how many outfits take a
    // one-piece.
    const bool allStyles = ReadSwitch(L"DIAGNOSTIC_all_styles_sorted_in_per_style_report");
    const int onePieces = ReadCount(L"DIAGNOSTIC_onepiece_random_count");
    for (size_t g = 0; g < genders.size(); ++g) {
      for (const std::wstring& style : styles[g]) {
        if (Stopped()) return;
        // 1.
        std::vector<std::wstring> reportStyles{style};
        if (allStyles) {
          for (const std::wstring& other : styles[g]) {
            if (other != style) reportStyles.push_back(other);
          }
        }
        // 2.
        const auto bag = [&](int type) {
          std::vector<istring> names;
          CollectStyleItems(names, genders[g], istring(style), type);
          return ShuffleBag(std::move(names));
        };
        // Each bag holds only what CollectStyleItems finds for this gender, style and type number;
        // the numbers are the same four that LevelReports uses for tops, bottoms, shoes and suits.
        // An empty bag draws the empty name, so that piece stays blank.
        ShuffleBag suits = bag(4), shirts = bag(1), pants = bag(2), shoes = bag(3);
        // 3. The last k + 1 outfits wear a one-piece.
        std::vector<StatisticsOutfit> outfits;
        for (int p = outfitsPerStyle - 1; p >= 0; --p) {
          StatisticsOutfit outfit;
          // With outfitsPerStyle 10 and onePieces 2, p runs from 9 down to 0. p 9 to 3 give seven
          // top-and-bottom outfits; p 2, 1 and 0 give three one-piece outfits. A count of 0 gives
          // none, and a count at or above outfitsPerStyle - 1 makes every outfit a one-piece.
          if (onePieces != 0 && p <= onePieces) {
            outfit.onePiece = suits.Draw();
          } else {
            outfit.top = shirts.Draw();
            outfit.bottom = pants.Draw();
          }
          outfit.shoes = shoes.Draw();
          outfits.push_back(outfit);
        }
        // 4. and 5.
        if (!summariesOnly) {
          ReportText full;
          WriteStyleScoringBreakdown(full, outfits, reportStyles, false);
          full.Save(ReportFileName(style, L" (random_outfits_simple_stats).txt"));
        }
        // The summary gathers every style of every gender and is saved only after both loops; the
        // early return on a stop skips that save, so no partial summary is written.
        WriteStyleScoringBreakdown(summary, outfits, reportStyles, true);
      }
    }
    summary.Save(L"ALL Summary (random_outfits_simple_stats).txt");
  }

  // Every defined level of every stage, in stage order; an undefined one is left out (logged).
  static std::vector<std::wstring> LevelNames() {
    std::vector<std::wstring> levels;
    for (const std::wstring& stageName : GetStageList().names) {
      // A stage name the data does not define is skipped without a log line, unlike an undefined
      // level.
      TResourceHandle<LevelStage> stage{istring(stageName)};
      if (!stage) continue;
      for (const std::wstring& level : stage->levels) {
        if (TResourceHandle<RunwayLevelData>(istring(level))) {
          levels.push_back(level);
        } else {
          zs::DebugStream() << L"RunScoringDiagnostics: level " << level << L" of stage " << stageName
                            << L" is not defined; left out of the level reports";
        }
      }
    }
    return levels;
  }

  void LevelReports() {
    ReportText summary;
    const std::vector<std::wstring> levels = LevelNames();
    for (size_t g = 0; g < genders.size(); ++g) {
      for (const std::wstring& levelName : levels) {
        if (Stopped()) return;
        // Only names that LevelNames found defined reach here, which is what lets the handle be
        // dereferenced below.
        TResourceHandle<RunwayLevelData> level{istring(levelName)};
        // 1.
        std::map<int, std::set<istring, IStringLessOp>> byType;
        for (const RackDefinition& rack : level->racks) {
          for (const ClothingDistribution& entry : rack.distribution) {
            if (TResourceHandle<ClothingItemData>(istring(entry.item))) {
              // The set ordered by IStringLessOp keeps an item listed by several racks or entries
              // only once per type; undefined item names are dropped silently.
              byType[GetClothingItemType(entry.item)].insert(istring(entry.item));
            }
          }
        }
        // 2.
        std::map<int, std::vector<istring>> lists;
        for (const auto& [type, names] : byType) {
          std::vector<istring> list(names.begin(), names.end());
          RandomShuffle(list);
          RandomShuffle(list);
          // Trimming happens per type before the gender filter below, so fewer than itemsPerType
          // items of one gender may remain; 0 or less keeps every item.
          if (itemsPerType > 0 && list.size() > static_cast<size_t>(itemsPerType)) list.resize(static_cast<size_t>(itemsPerType));
          lists[type] = std::move(list);
        }
        // 3.
        const auto ofGender = [&](int type) {
          std::vector<std::wstring> names;
          for (const istring& name : lists[type]) {
            if (GetClothingItemGender(name.GetText()) == genders[g]) names.push_back(name.GetText());
          }
          return names;
        };
        const std::vector<std::wstring> tops = ofGender(1), bottoms = ofGender(2), shoes = ofGender(3),
                                        suits = ofGender(4);
        std::vector<StatisticsOutfit> outfits;
        // Every top with every bottom, plus every suit, each with every shoe: 2 shoes, 3 tops, 2
        // bottoms and 1 suit give 2 × (3 × 2 + 1) = 14 outfits. Without shoes no outfit is made at
        // all.
        for (const std::wstring& shoe : shoes) {
          for (const std::wstring& top : tops) {
            for (const std::wstring& bottom : bottoms) outfits.push_back({top, bottom, shoe, std::wstring()});
          }
          for (const std::wstring& suit : suits) outfits.push_back({std::wstring(), std::wstring(), shoe, suit});
        }
        // 4.
        std::vector<std::wstring> reportStyles;
        for (const std::wstring& style : styles[g]) {
          // Only the gender's styles that the level's board lists, kept in the gender's order; a
          // level whose board lists none of them gets a report with no styles.
          if (level->boardStyles.count(istring(style)) != 0) reportStyles.push_back(style);
        }
        // 5. and 6.
        if (!summariesOnly) {
          ReportText full;
          WriteStyleScoringBreakdown(full, outfits, reportStyles, false);
          // The gender is joined to the level name so that the two genders of one level write
          // separate files.
          full.Save(ReportFileName(levelName + L"_" + genders[g].GetText(), L"_level_outfits_simple_stats.txt"));
        }
        WriteStyleScoringBreakdown(summary, outfits, reportStyles, true);
      }
    }
    summary.Save(L"ALL Levels Summary (level_outfits_simple_stats).txt");
  }
};

}  // namespace

void RunScoringDiagnostics() {
  // 1. A missing file defines no switch: statistics stay off.
  LoadResourceFile(istring(kDiagnosticsFile));
  // 2.
  crt_srand(static_cast<unsigned int>(std::time(nullptr)));
  // 3.
  const bool enabled = ReadSwitch(L"DIAGNOSTIC_EnableStatCollection");
  Run run;
  run.outfitsPerStyle = ReadCount(L"DIAGNOSTIC_generate_n_random_outfits");
  run.itemsPerType = ReadCount(L"DIAGNOSTIC_pick_at_least_n_random_items");
  // Logged as "1, n, m" before the enabled check, so the file's values show even when the run
  // stops here.
  zs::DebugStream() << (enabled ? 1 : 0) << L", " << run.outfitsPerStyle << L", " << run.itemsPerType;
  // 4.
  if (!enabled || Stopped()) return;
  // 5.
  zs::DebugStream() << L"Stat collection enabled";
  run.summariesOnly = ReadSwitch(L"DIAGNOSTIC_OnlyDumpSummaryFiles");
  // Must come before every report below, since they all index genders and styles.
  run.Prepare();
  // 6.
  if (ReadSwitch(L"DIAGNOSTIC_Enable_items_simple_stats.txt")) {
    ReportText items;
    WriteItemsSimpleStats(items, run.genders, run.styles);
    items.Save(L"items_simple_stats.txt");
  }
  // 7.
  if (ReadSwitch(L"DIAGNOSTIC_EnableIsolatedItemScoringDump")) run.IsolatedItemReports();
  // 8.
  if (Stopped()) return;
  // This step has no switch of its own beyond collection being enabled.
  run.RandomOutfitReports();
  // 9.
  if (Stopped()) return;
  if (ReadSwitch(L"DIAGNOSTIC_EnableLevelScoringDump")) run.LevelReports();
}

void InstallScoringDiagnostics() {
  // Starts from the services already installed and changes only the diagnostics hook before
  // installing them back.
  CatalogLoadServices services = GetCatalogLoadServices();
  services.runScoringDiagnostics = &RunScoringDiagnostics;
  InstallCatalogLoadServices(services);
}
