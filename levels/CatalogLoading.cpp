/*
 * RegisterCatalogFactories registers the tag factories before any file is read, so each tag in the
 * files finds its reader, and then loads the catalogue and the image definitions.
 * LoadClothingCatalog empties the registries and reads every file in a fixed order while the
 * direct-load scope is active. It counts loading-bar steps through the installed service, indexes
 * the combos, reads the stages, then runs the optional diagnostics and the accessory kit offset
 * check.
 */
#include "levels/CatalogLoading.h"

#include <memory>

#include "data/ZuvoResourceRegistry.h"
#include "data/catalog/ClothingFactories.h"
#include "data/catalog/ClothingImageResources.h"
#include "data/catalog/ClothingItemRegistry.h"
#include "data/catalog/ClothingKitRegistry.h"
#include "data/catalog/ClothingSpecialCases.h"
#include "data/catalog/ImageListFactory.h"
#include "framework/resources/XmlData.h"
#include "levels/CatalogLoadServices.h"
#include "levels/stages/LevelStageFactory.h"
#include "levels/stages/RunwayLevelFactory.h"
#include "levels/stages/StageList.h"
#include "levels/styles/AttributeComboFactory.h"
#include "levels/styles/OutfitAttributeDataList.h"
#include "levels/styles/StyleFactory.h"
#include "levels/styles/StyleRegistry.h"

namespace {

// Files 2 to 35 count a step each; the globals (file 1) do not.
constexpr const wchar_t* kGlobals = L"config\\Globals.xml";
// 34 files, each one step; with the special cases, the style guide and the combo guide this makes
// 37, which must match kCatalogLoadingSteps. Adding or dropping a counted file changes that total.
constexpr const wchar_t* kClothingFiles[] = {
    L"config\\clothing\\ClothingKitSpecialSettings.xml",
    L"config\\clothing\\ClothingAccessories_Female_assets.xml",
    L"config\\clothing\\ClothingAccessories_Male_assets.xml",
    L"config\\clothing\\ClothingItems_Female_Pants_assets.xml",
    L"config\\clothing\\ClothingItems_Female_Shirts_assets.xml",
    L"config\\clothing\\ClothingItems_Female_Shoes_assets.xml",
    L"config\\clothing\\ClothingItems_Female_Suits_assets.xml",
    L"config\\clothing\\ClothingItems_Male_Pants_assets.xml",
    L"config\\clothing\\ClothingItems_Male_Shirts_assets.xml",
    L"config\\clothing\\ClothingItems_Male_Shoes_assets.xml",
    L"config\\clothing\\ClothingItems_Male_Suits_assets.xml",
    L"config\\clothing\\ClothingColors_assets.xml",
    L"config\\clothing\\ClothingPatterns_assets.xml",
    L"config\\clothing\\ClothingColors.xml",
    L"config\\clothing\\ClothingAccessories_Female_kits.xml",
    L"config\\clothing\\ClothingAccessories_Male_kits.xml",
    L"config\\clothing\\ClothingItems_Female_Pants_kits.xml",
    L"config\\clothing\\ClothingItems_Female_Shirts_kits.xml",
    L"config\\clothing\\ClothingItems_Female_Shoes_kits.xml",
    L"config\\clothing\\ClothingItems_Female_Suits_kits.xml",
    L"config\\clothing\\ClothingItems_Male_Pants_kits.xml",
    L"config\\clothing\\ClothingItems_Male_Shirts_kits.xml",
    L"config\\clothing\\ClothingItems_Male_Shoes_kits.xml",
    L"config\\clothing\\ClothingItems_Male_Suits_kits.xml",
    L"config\\clothing\\ClothingAccessories_Female_update.xml",
    L"config\\clothing\\ClothingAccessories_Male_update.xml",
    L"config\\clothing\\ClothingItems_Female_Pants_update.xml",
    L"config\\clothing\\ClothingItems_Female_Shirts_update.xml",
    L"config\\clothing\\ClothingItems_Female_Shoes_update.xml",
    L"config\\clothing\\ClothingItems_Female_Suits_update.xml",
    L"config\\clothing\\ClothingItems_Male_Pants_update.xml",
    L"config\\clothing\\ClothingItems_Male_Shirts_update.xml",
    L"config\\clothing\\ClothingItems_Male_Shoes_update.xml",
    L"config\\clothing\\ClothingItems_Male_Suits_update.xml",
};
constexpr const wchar_t* kSpecialCases = L"config\\clothing\\ClothingSpecialCases.xml";
constexpr const wchar_t* kStyleGuide = L"config\\StyleGuide.xml";
constexpr const wchar_t* kStyleComboGuide = L"config\\StyleComboGuide.xml";
constexpr const wchar_t* kStages = L"config\\Stages.xml";

// Without an installed counter the step is silently skipped.
void AdvanceLoadingStep() {
  const CatalogLoadServices& services = GetCatalogLoadServices();
  if (services.advanceLoadingStep) services.advanceLoadingStep();
}

void LoadFile(const wchar_t* file) { LoadResourceFile(istring(file)); }

}  // namespace

// Registration must come first: a factory registered after a file is read cannot build that file's
// elements.
void RegisterCatalogFactories() {
  ZuvoResourceRegistry& registry = GetResourceRegistry();
  registry.RegisterFactory(istring(L"Style"), std::make_shared<StyleFactory>());
  registry.RegisterFactory(istring(L"AttributeCombos"), std::make_shared<AttributeComboFactory>());
  registry.RegisterFactory(istring(L"imagelist"), std::make_shared<ImageListFactory>());
  RegisterClothingFactories(registry);
  registry.RegisterFactory(istring(L"level"), std::make_shared<RunwayLevelFactory>());
  registry.RegisterFactory(istring(L"stage"), std::make_shared<LevelStageFactory>());

  LoadClothingCatalog();
  LoadModelImageResources();
  LoadClothingImageResources();
}

void LoadClothingCatalog() {
  // 1. A reload lists only what it loads: the registries, and the style and stage names that
  //    the style and stage definitions append.
  GetClothingItemRegistry().Clear();
  GetClothingKitRegistry().Clear();
  GetStyleRegistry().Clear();
  GetStageList().Clear();

  // The files (and the level files the stages name) are read anew from the data, never from
  // the resource manager's document cache, which keeps the state of the first read.
  zs::XmlData::DirectLoadScope direct;
  // 2. The globals, then the clothing files, a step each.
  LoadFile(kGlobals);
  // The globals load before this loop and count no step.
  for (const wchar_t* file : kClothingFiles) {
    LoadFile(file);
    AdvanceLoadingStep();
  }
  // 3. to 5.
  ReadClothingSpecialCases(istring(kSpecialCases));
  AdvanceLoadingStep();
  LoadFile(kStyleGuide);
  AdvanceLoadingStep();
  LoadFile(kStyleComboGuide);
  // The data must define the combos; a catalogue without them has no combo index.
  IndexAttributeCombos(istring(L"AllAttributeCombos"));
  AdvanceLoadingStep();
  // 6. to 8.
  LoadFile(kStages);
  const CatalogLoadServices& services = GetCatalogLoadServices();
  // Diagnostics run only after the stages and levels exist, and only when installed.
  if (services.runScoringDiagnostics) services.runScoringDiagnostics();
  // The offset check runs last, over the fully loaded catalogue.
  CheckAccessoryKitOffsets();
}
