// Dressed models on a screen: 1, 4 and 8 models, each wearing a top, a bottom, shoes, a hat and
// two accessories (the first one outlined), cycled and drawn per frame at 800 x 600 through our
// CPU device. The garments and the body are small images painted at start into a scratch folder.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "data/ZuvoResourceRegistry.h"
#include "data/catalog/ClothingFactories.h"
#include "data/catalog/ImageListFactory.h"
#include "framework/RootItem.h"
#include "framework/resources/ResourceManager.h"
#include "model/DressedModelActor.h"
#include "platform/win32/Utf8.h"
#include "render/DisplayDX.h"
#include "render/images/ImageLoaderDX.h"
#include "shell/files/FileSystemWin32.h"
#include "tools/artpaint/PngPaint.h"

namespace {

namespace fs = std::filesystem;

// Every piece image is painted on this canvas; InPiece measures from the centre column 40, half of
// kWidth.
constexpr int kWidth = 80, kHeight = 160;

// A garment or model shape per piece, white (the views tint garments), over the model-sized canvas.
bool InPiece(const std::string& piece, int x, int y) {
  // Most shapes are mirrored about the centre column through dx; the bag uses x directly and sits
  // to one side.
  const int dx = std::abs(x - 40);
  // The head is 20 pixels wide above y 30, and the torso is 30 wide from y 30 to 149.
  if (piece == "body") return (y < 30 && dx < 10) || (y >= 30 && y < 150 && dx < 15);
  if (piece == "hair") return y < 14 && dx < 11;
  if (piece == "face") return y >= 17 && y < 20 && dx >= 3 && dx < 5;
  if (piece == "top") return y >= 33 && y < 84 && dx < 19;
  if (piece == "pants") return y >= 78 && y < 148 && dx < 13;
  if (piece == "shoes") return y >= 146 && dx < 14;
  if (piece == "hat") return y < 12 && dx < 16;
  if (piece == "necklace") return y >= 30 && y < 40 && dx >= 6 && dx < 9;
  if (piece == "bag") return x >= 58 && x < 75 && y >= 76 && y < 94;
  // Unknown names paint a fully transparent image.
  return false;
}

// Each name becomes both an image id in images.xml and a file name, and needs a matching case in
// InPiece.
const char* const kPieces[] = {"body", "hair", "face", "top", "pants", "shoes", "hat", "necklace", "bag"};

// Builds a display, an image loader, a file system and a resource manager, writes and loads its
// data, then hangs the dressed models under a root item. The resource manager is created and
// installed before WriteData, because the images are loaded through it. The destructor clears the
// models, unsets and deletes the root, removes the resource manager, resets the definition
// registry and deletes the folder.
class ModelScene {
 public:
  explicit ModelScene(int models) {
    std::random_device random;
    // A random suffix gives each scene its own scratch folder.
    folder_ = fs::temp_directory_path() / ("zs_bench_model_" + std::to_string(random()));
    fs::create_directories(folder_);
    // On any early return ready_ stays false, but the destructor still removes the folder and
    // resets the registry.
    if (!display_.Init(800, 600, false, false, false)) return;
    images_.SetDevice(display_.GetDevice());
    files_.SetGameFolder(Utf8ToWide(folder_.string()));
    files_.SetUserFolder(nullptr);
    resources_ = std::make_unique<zs::ResourceManager>(&images_, &display_, &files_);
    zs::SetResourceManager(resources_.get());
    if (!WriteData()) return;
    root_ = new zs::RootItem();
    zs::SetRootItem(root_);
    root_->SetSuspended(false);
    for (int i = 0; i < models; ++i) {
      auto model = std::make_unique<DressedModelActor>();
      model->SetModelDescription(L"looks.xml:desc");
      for (const wchar_t* piece : {L"top_item", L"pants_item", L"shoes_item", L"hat_item", L"necklace_item", L"bag_item"}) {
        // These names match the item definitions that WriteData puts in defs.xml, one per kit.
        model->PutOn(piece);
      }
      // Eight models per row, 95 pixels apart: model 7 stands at x 685, and a ninth would start a
      // second row 170 pixels lower.
      model->SetPosition(zs::Point(20 + (i % 8) * 95, 100 + (i / 8) * 170));
      if (i == 0) model->SetOutlineEnable(true);
      // The root receives a raw pointer, while models_ keeps ownership.
      root_->AddChild(model.get());
      models_.push_back(std::move(model));
    }
    ready_ = true;
  }
  ~ModelScene() {
    models_.clear();
    if (root_) {
      zs::SetRootItem(nullptr);
      delete root_;
    }
    zs::SetResourceManager(nullptr);
    resources_.reset();
    // Resetting the registry means the next argument's scene registers its factories and
    // definitions into an empty registry.
    GetResourceRegistry().ResetForTests();
    std::error_code error;
    fs::remove_all(folder_, error);
  }

  bool Ready() const { return ready_; }

  // A frame whose BeginFrame fails still counts as an iteration, with only the Cycle done.
  void Frame() {
    root_->Cycle();
    if (!display_.BeginFrame(nullptr)) return;
    display_.Clear(40, 40, 60, 255);
    root_->Render(&display_);
    display_.FinishFrame();
  }

 private:
  // Writes the images, loads them, writes the looks, then resets the registry and registers the
  // clothing and image-list factories before loading defs.xml, whose definitions need those
  // factories.
  bool WriteData() {
    for (const char* piece : kPieces) {
      const std::string name = piece;
      // The lambda takes name by value and paints opaque white inside the piece and clear outside
      // it.
      if (!artpaint::WritePng(folder_ / (name + ".png"), kWidth, kHeight, [name](int x, int y) {
            return InPiece(name, x, y) ? artpaint::Rgba{255, 255, 255, 255} : artpaint::Rgba{0, 0, 0, 0};
          })) {
        return false;
      }
    }
    std::string images = "<resources>";
    for (const char* piece : kPieces) images += std::string("<image id=\"") + piece + "\" file=\"" + piece + ".png\"/>";
    Write("images.xml", images + "</resources>");
    if (!resources_->LoadResources(L"images.xml")) return false;
    // The looks refer to image ids from images.xml and to the hair and face lists defined later in
    // defs.xml.
    Write("looks.xml", R"(<looks><body anim="body"/><hair anim="hair"/><face anim="face"/>
      <desc gender="female" body="looks.xml:body" hair="FEMALE_MODEL_HAIRS" face="FEMALE_MODEL_FACES"/></looks>)");
    GetResourceRegistry().ResetForTests();
    RegisterClothingFactories(GetResourceRegistry());
    GetResourceRegistry().RegisterFactory(istring(L"imagelist"), std::make_shared<ImageListFactory>());
    // The priority table has nine entries, one per layer from 0 to 8; the kits use layers 1, 2, 3,
    // 6, 7 and 8.
    std::string defs = R"(<defs><intarray name="layer_to_priority_table"><n value="150"/><n value="200"/>
      <n value="300"/><n value="400"/><n value="450"/><n value="500"/><n value="600"/><n value="700"/>
      <n value="800"/></intarray><int name="ModelBodyPriority" value="100"/>
      <float name="ModelEnterAnimProbability" value="0"/><int name="ModelIdleAnimDelay" value="6000"/>
      <int name="ModelIdleAnimDelayRand" value="4000"/>
      <wstringarray name="FEMALE_MODEL_HAIRS"><v value="looks.xml:hair"/></wstringarray>
      <wstringarray name="FEMALE_MODEL_FACES"><v value="looks.xml:face"/></wstringarray>
      <colorDefinition name="red" r="200" g="30" b="40"/><colorDefinition name="blue" r="40" g="70" b="190"/>)";
    struct Kit {
      const char* name;
      const char* type;
      int layer;
      const char* item;
      const char* tag;
    } const kits[] = {{"top", "kitType=\"Shirt\"", 3, "top_item", "shirt"},
                      {"pants", "kitType=\"Pants\"", 2, "pants_item", "pants"},
                      {"shoes", "kitType=\"Shoes\"", 1, "shoes_item", "shoes"},
                      {"hat", "kitType=\"acc\" acc_type=\"Hat\"", 8, "hat_item", "acc_hat"},
                      {"necklace", "kitType=\"acc\" acc_type=\"Necklace\"", 7, "necklace_item", "acc_necklace"},
                      {"bag", "kitType=\"acc\" acc_type=\"Handbag\"", 6, "bag_item", "acc_handbag"}};
    for (const Kit& kit : kits) {
      const std::string name = kit.name;
      // For the top this gives an imagelist "top_front" with src "top", a kit "top_kit" with
      // kitType Shirt, layer 3 and front "top_front", and a shirt "top_item" with kit "top_kit"
      // and baseColor red.
      defs += "<imagelist name=\"" + name + "_front\"><img src=\"" + name + "\"/></imagelist>";
      defs += "<kit name=\"" + name + "_kit\" gender=\"female\" " + kit.type + " layer=\"" + std::to_string(kit.layer) +
              "\" front=\"" + name + "_front\"/>";
      // Odd layers are red (top, shoes and necklace) and even layers are blue (pants, bag and
      // hat).
      defs += std::string("<") + kit.tag + " name=\"" + kit.item + "\" kit=\"" + name + "_kit\" baseColor=\"" +
              (kit.layer % 2 ? "red" : "blue") + "\"/>";
    }
    Write("defs.xml", defs + "</defs>");
    GetResourceRegistry().LoadResourceFile(istring(L"defs.xml"));
    return true;
  }
  // Binary mode writes the text exactly as given.
  void Write(const std::string& name, const std::string& text) { std::ofstream(folder_ / name, std::ios::binary) << text; }

  fs::path folder_;
  zs::DisplayDX display_;
  zs::ImageLoaderDX images_;
  zs::FileSystemWin32 files_;
  std::unique_ptr<zs::ResourceManager> resources_;
  zs::RootItem* root_ = nullptr;
  std::vector<std::unique_ptr<DressedModelActor>> models_;
  bool ready_ = false;
};

void BM_DressedModels(benchmark::State& state) {
  ModelScene scene(static_cast<int>(state.range(0)));
  if (!scene.Ready()) {
    state.SkipWithError("no device or data");
    return;
  }
  // Three frames run before the timing starts, so the views' first-frame building is not measured.
  for (int i = 0; i < 3; ++i) scene.Frame();  // the views build at the first frames
  for (auto _ : state) scene.Frame();
  state.SetLabel(std::to_string(state.range(0)) + " models, ms per frame");
}
// Each argument builds a fresh scene with its own data folder.
BENCHMARK(BM_DressedModels)->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
