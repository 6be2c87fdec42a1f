// Any bytes as the clothing catalogue: one file of colours, patterns, kits, items, model look
// lists, styles and combos is defined into a fresh registry and read as the special layering
// rules, then used as the game uses it: models of each gender dress at random from it (a new
// look, every garment and every accessory put on and off), run and draw a few frames, and what
// they wear is scored for every style, as is each item alone. Nothing may crash, hang, leak or
// read out of bounds whatever the file names or holds.
#include <cstdint>
#include <string>
#include <vector>

#include "data/catalog/ClothingItemRegistry.h"
#include "data/catalog/ClothingSpecialCases.h"
#include "data/catalog/Outfit.h"
#include "fuzz/FuzzScreen.h"
#include "fuzz/GameDefinitions.h"
#include "levels/styles/OutfitAttributeDataList.h"
#include "levels/styles/StyleRegistry.h"
#include "model/OnClickRandomlyDressModelActor.h"
#include "scoring/rules/ScoringEngine.h"

namespace {

constexpr const wchar_t* kFile = L"catalog.xml";
// Enough to reach every branch of a small catalogue without making a big one slow.
constexpr size_t kMaxNamesUsed = 64;

void ScoreWhatIsWorn(DressedModelActor& model, ScoringEngine& engine, const std::vector<std::wstring>& styles) {
  Outfit outfit;
  model.CopyOutfitTo(outfit);
  for (const std::wstring& style : styles) engine.ScoreOutfit(outfit, istring(style), 1.5f);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zs::fuzz::ProcessFixture<zs::fuzz::Screen>().Files().tinyMissingPictures = true;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& screen = zs::fuzz::ProcessFixture<zs::fuzz::Screen>();
  screen.Begin("catalog.xml", data, size);
  zs::fuzz::ResetDefinitions();
  zs::fuzz::LoadDefinitions(kFile);
  ReadClothingSpecialCases(istring(kFile));
  IndexAttributeCombos(istring(L"AllAttributeCombos"));

  std::vector<std::wstring> styles = GetStyleRegistry().names;
  if (styles.size() > 8) styles.resize(8);
  std::vector<std::wstring> names;
  for (const istring& name : GetClothingItemRegistry().GetNames()) {
    if (names.size() == kMaxNamesUsed) break;
    names.push_back(name.GetText());
  }

  ScoringEngine engine;
  for (const wchar_t* gender : {L"female", L"male"}) {
    auto* model = new Development::OnClickRandomlyDressModelActor(istring(gender));
    screen.Show(model);
    screen.Run(2, 40);
    ScoreWhatIsWorn(*model, engine, styles);
    model->RandomizeModel();
    model->RandomizeOnePiece();
    model->RandomizeTop();
    model->RandomizeBottom();
    model->RandomizeShoes();
    screen.Run(3, 700);
    ScoreWhatIsWorn(*model, engine, styles);
    for (const std::wstring& name : names) model->PutOn(name);
    model->ApplyPropertyChanges();
    screen.Run(2, 40);
    ScoreWhatIsWorn(*model, engine, styles);
    model->RemoveAllAccessories();
    model->Undress();
    screen.Run(1, 40);
  }
  for (const std::wstring& name : names) {
    for (const std::wstring& style : styles) engine.ScoreItem(name, istring(style), 1.0f);
  }
  screen.End();
  zs::fuzz::ResetDefinitions();
  return 0;
}
