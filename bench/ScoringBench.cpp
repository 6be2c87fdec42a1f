// The scoring rules over the demo catalogue of the build's data.zip: every outfit the catalogue
// allows per gender (tops x bottoms x shoes, then suits x shoes, capped) against every style,
// and every item against every style, on one thread.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/ClothingType.h"
#include "data/ZuvoResourceRegistry.h"
#include "data/catalog/CatalogIds.h"
#include "data/catalog/ClothingItemRegistry.h"
#include "data/catalog/Outfit.h"
#include "levels/CatalogLoading.h"
#include "levels/styles/StyleRegistry.h"
#include "scoring/rules/ScoringEngine.h"
#include "shell/files/ArchivePassword.h"
#include "shell/files/FileSystemWin32.h"

namespace fs = std::filesystem;

namespace {

// Separates and suits share this cap. For example, 30 tops, 30 bottoms and 25 shoes make 22500
// separates, so the cap is filled by separates alone and no suit outfit is added.
constexpr size_t kOutfitCap = 20000;  // per gender

// One per gender, built once before the benchmarks are registered and only read while they run;
// the outfits are owned here.
struct GenderSet {
  std::vector<istring> styles;
  std::vector<std::wstring> items;
  std::vector<std::unique_ptr<Outfit>> outfits;
};

// Built on first use; BuildSets appends female first and then male, and main's printout depends on
// that order.
std::vector<GenderSet>& Sets() {
  static std::vector<GenderSet> sets;
  return sets;
}

// Copies the registry's names for one gender and type; it asks the registry again on each call.
std::vector<std::wstring> Names(const istring& gender, int type) {
  std::vector<std::wstring> names;
  for (const istring& name : GetClothingItemRegistry().NamesOf(gender, type)) names.push_back(name.GetText());
  return names;
}

void AddOutfit(GenderSet& set, const std::wstring& top, const std::wstring& bottom, const std::wstring& shoes,
               const std::wstring& onePiece) {
  // Once the cap is reached, each later call does nothing, including calls for suits.
  if (set.outfits.size() >= kOutfitCap) return;
  auto outfit = std::make_unique<Outfit>();
  outfit->SetTop(top);
  outfit->SetBottom(bottom);
  outfit->SetShoes(shoes);
  outfit->SetOnePiece(onePiece);
  set.outfits.push_back(std::move(outfit));
}

// Styles go by gender through their names' prefix, as the style cards do.
void BuildSets() {
  for (const istring& gender : {kGenderFemale, kGenderMale}) {
    GenderSet set;
    for (const std::wstring& style : GetStyleRegistry().names) {
      // A prefix test: rfind at position 0 matches only at the start. "MaleCasual" goes to the
      // male set, and any other name goes to the female set.
      const bool male = style.rfind(L"Male", 0) == 0;
      if (male == (gender == kGenderMale)) set.styles.emplace_back(style);
    }
    // Item types CT_Shirt up to CT_Hat; CT_None is left out.
    for (int type = CT_Shirt; type < CT_Count; ++type) {
      for (const std::wstring& name : Names(gender, type)) set.items.push_back(name);
    }
    const auto shoes = Names(gender, CT_Shoes);
    // Shoes are the outermost loop, so when the cap cuts in, it drops the combinations of the
    // later shoes.
    for (const std::wstring& shoe : shoes) {
      for (const std::wstring& top : Names(gender, CT_Shirt)) {
        for (const std::wstring& bottom : Names(gender, CT_Pants)) AddOutfit(set, top, bottom, shoe, L"");
      }
    }
    // Suits come after all separates and get only the cap room that is left.
    for (const std::wstring& shoe : shoes) {
      for (const std::wstring& suit : Names(gender, CT_Suit)) AddOutfit(set, L"", L"", shoe, suit);
    }
    Sets().push_back(std::move(set));
  }
}

void ScoreOutfits(benchmark::State& state) {
  ScoringEngine& engine = GetScoringEngine();
  int64_t outfits = 0;
  int64_t total = 0;
  for (auto _ : state) {
    // Each outfit is scored only against the styles of its own gender.
    for (const GenderSet& set : Sets()) {
      for (const auto& outfit : set.outfits) {
        for (const istring& style : set.styles) {
          total += engine.ScoreOutfit(*outfit, style, 1.0f)->totalScore;
          ++outfits;
        }
      }
    }
  }
  benchmark::DoNotOptimize(total);
  // The count covers all iterations; kIsRate divides it by the elapsed time, so the report gives
  // outfits scored per second.
  state.counters["outfits"] = benchmark::Counter(static_cast<double>(outfits), benchmark::Counter::kIsRate);
}

void ScoreItems(benchmark::State& state) {
  ScoringEngine& engine = GetScoringEngine();
  int64_t items = 0;
  int64_t total = 0;
  for (auto _ : state) {
    for (const GenderSet& set : Sets()) {
      for (const std::wstring& item : set.items) {
        for (const istring& style : set.styles) {
          // Every item of the gender against every style, counted the same way as the outfits.
          total += engine.ScoreItem(item, style, 1.0f)->score;
          ++items;
        }
      }
    }
  }
  benchmark::DoNotOptimize(total);
  state.counters["items"] = benchmark::Counter(static_cast<double>(items), benchmark::Counter::kIsRate);
}

}  // namespace

int main(int argc, char** argv) {
  // The executable's grandparent folder plus "bin". For example, <build>/bench/scoring gives
  // <build>/bin.
  const fs::path bin = fs::absolute(argv[0]).parent_path().parent_path() / "bin";
  zs::FileSystemWin32 files;  // the default file system while it lives
  files.SetGameFolder(bin.wstring());
  files.SetUserFolder(nullptr);
  const std::string password = zs::GetArchivePassword();
  // The run stops with 1 before anything is loaded or registered.
  if (files.OpenArchive(L"data.zip", password.c_str()) != zs::DataArchive::OpenResult::kOpened) {
    std::fprintf(stderr, "no data.zip in %s (build zs_data)\n", bin.c_str());
    return 1;
  }
  // The scoring options, then the catalogue as the game's loader reads it.
  LoadResourceFile(istring(L"xml/Developer.xml"));
  RegisterCatalogFactories();
  BuildSets();
  // Index 0 is printed as female and index 1 as male, following BuildSets' order.
  for (size_t i = 0; i < Sets().size(); ++i) {
    std::fprintf(stderr, "%s: %zu styles, %zu items, %zu outfits\n", i == 0 ? "female" : "male",
                 Sets()[i].styles.size(), Sets()[i].items.size(), Sets()[i].outfits.size());
  }
  benchmark::RegisterBenchmark("ScoreOutfits", ScoreOutfits)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("ScoreItems", ScoreItems)->Unit(benchmark::kMillisecond);
  // Registration comes first, so the command-line filters can select these benchmarks by name.
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
