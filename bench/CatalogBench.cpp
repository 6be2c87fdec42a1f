// The catalogue load: the demo catalogue (read from the source tree's loose files) and a
// generated one of 5,000 items over 250 kits in the same files, each load starting from the
// registries a reload finds.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "data/catalog/ClothingItemRegistry.h"
#include "levels/CatalogLoading.h"
#include "shell/files/FileSystemWin32.h"
#include "shell/system/TextConvert.h"

namespace fs = std::filesystem;

namespace {

// 250 kits of 20 items each gives the 5,000 items the generated load must reach.
constexpr int kKits = 250;
constexpr int kItemsPerKit = 20;

// These four tables share an index, the kit type k % 4: the same index picks the type word, the
// item tag and the kit file.
const wchar_t* const kTypeWords[] = {L"Shirt", L"Pants", L"Shoes", L"Suit"};
const char* const kItemTags[] = {"shirt", "pants", "shoes", "suit"};
const char* const kKitFiles[] = {"ClothingItems_Female_Shirts_kits.xml", "ClothingItems_Female_Pants_kits.xml",
                                 "ClothingItems_Female_Shoes_kits.xml", "ClothingItems_Female_Suits_kits.xml"};
const char* const kColours[] = {"red", "blue", "white", "black", "gold", "green"};

// Holds a Win32 file system whose game folder is the benchmark's folder and which has no user
// folder, alive for the whole benchmark.
class GameFolder {
 public:
  explicit GameFolder(const fs::path& folder) : folder_(folder) {
    files_.SetGameFolder(zs::NarrowToWide(folder.string()));
    files_.SetUserFolder(nullptr);
  }

 private:
  fs::path folder_;
  zs::FileSystemWin32 files_;
};

// mkdtemp replaces the trailing XXXXXX with unique characters and creates the folder; on failure
// an empty path is returned.
fs::path MakeTemporaryFolder(const char* kind) {
  std::string pattern = (fs::temp_directory_path() / (std::string("zs_bench_") + kind + "_XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

// The demo data's catalogue files as they are in the source tree.
fs::path DemoCatalogFolder() {
  const fs::path folder = MakeTemporaryFolder("demo");
  fs::copy(fs::path(ZS_SOURCE_DIR) / "assets/config", folder / "config", fs::copy_options::recursive);
  return folder;
}

// The demo colours, then kits with image lists and twenty items each, spread over four files.
fs::path GeneratedCatalogFolder() {
  const fs::path folder = MakeTemporaryFolder("large");
  fs::create_directories(folder / "config/clothing");
  fs::copy_file(fs::path(ZS_SOURCE_DIR) / "assets/config/clothing/ClothingColors.xml",
                folder / "config/clothing/ClothingColors.xml");
  std::string kits[4], lists[4];
  // Kit k goes to file k % 4 and is male when k is odd: kit 5 is a male pants kit in the pants
  // file.
  for (int k = 0; k < kKits; ++k) {
    const int type = k % 4;
    const std::string kit = "bench_kit_" + std::to_string(k);
    // Each kit gets a front image list of three images named after it.
    lists[type] += "<imagelist name=\"" + kit + "_front\"><i src=\"" + kit + "_base\"/><i src=\"" + kit +
                   "_shading\"/><i src=\"" + kit + "_accent\"/></imagelist>";
    kits[type] += "<kit name=\"" + kit + "\" gender=\"" + (k % 2 ? "male" : "female") + "\" kitType=\"" +
                  zs::WideToNarrow(kTypeWords[type]) + "\" layer=\"3\" front=\"" + kit +
                  "_front\"><attribute id=\"casual\"/><patterns><pattern name=\"plain\"/><pattern name=\"dots\">"
                  "<attribute id=\"fun\"/></pattern></patterns></kit>";
    // Item i takes base colour i % 6, accent (i + 1) % 6 and pattern colour (i + 2) % 6, with dots
    // on odd items: item 5 is green, red on blue dots.
    for (int i = 0; i < kItemsPerKit; ++i) {
      kits[type] += std::string("<") + kItemTags[type] + " name=\"" + kit + "_item_" + std::to_string(i) +
                    "\" kit=\"" + kit + "\" baseColor=\"" + kColours[i % 6] + "\" accentColor=\"" +
                    kColours[(i + 1) % 6] + "\" pattern=\"" + (i % 2 ? "dots" : "plain") + "\" patternColor=\"" +
                    kColours[(i + 2) % 6] + "\"/>";
    }
  }
  for (int type = 0; type < 4; ++type) {
    std::ofstream(folder / "config/clothing" / kKitFiles[type]) << "<definitions>" << kits[type] << "</definitions>";
    // Each kit file gets an asset file beside it, named by swapping "_kits" for "_assets":
    // ClothingItems_Female_Shirts_kits.xml gives ClothingItems_Female_Shirts_assets.xml.
    std::string assets = kKitFiles[type];
    assets.replace(assets.find("_kits"), 5, "_assets");
    std::ofstream(folder / "config/clothing" / assets) << "<definitions>" << lists[type] << "</definitions>";
  }
  return folder;
}

void LoadCatalog(benchmark::State& state, const fs::path& folder, size_t expectedItems) {
  GameFolder game(folder);
  RegisterCatalogFactories();
  // Each timed iteration reloads the whole catalogue, starting from the registries the previous
  // iteration left.
  for (auto _ : state) LoadClothingCatalog();
  const size_t items = GetClothingItemRegistry().GetNames().size();
  // Fewer items than expected marks the run as failed instead of timing a partial load.
  if (items < expectedItems) state.SkipWithError("the catalogue did not load");
  state.counters["items"] = static_cast<double>(items);
  std::error_code error;
  // The error_code overload keeps a failed cleanup from throwing out of the benchmark.
  fs::remove_all(folder, error);
}

// The demo catalogue must yield at least ten items.
void LoadDemoCatalog(benchmark::State& state) { LoadCatalog(state, DemoCatalogFolder(), 10); }
BENCHMARK(LoadDemoCatalog)->Unit(benchmark::kMillisecond);

void LoadGeneratedCatalog(benchmark::State& state) {
  LoadCatalog(state, GeneratedCatalogFolder(), kKits * kItemsPerKit);
}
BENCHMARK(LoadGeneratedCatalog)->Unit(benchmark::kMillisecond);

}  // namespace

// Supplies main, which runs every registered benchmark.
BENCHMARK_MAIN();
