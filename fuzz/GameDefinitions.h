// The game's definition registry as the catalogue load leaves it, started anew for each input:
// the clothing, image list, style, combo, level and stage tags, with every catalogue list empty.
// Loads read the fuzzing folder directly, never a document the resource manager kept.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "data/ZuvoResourceRegistry.h"
#include "data/catalog/ClothingFactories.h"
#include "data/catalog/ClothingItemRegistry.h"
#include "data/catalog/ClothingKitRegistry.h"
#include "data/catalog/ImageListFactory.h"
#include "data/catalog/SpecialCaseTable.h"
#include "framework/resources/XmlData.h"
#include "fuzz/FuzzFolder.h"
#include "levels/LevelFactories.h"
#include "levels/stages/StageList.h"
#include "levels/styles/StyleRegistry.h"

namespace zs::fuzz {

// The demo's configuration and model looks, copied into the fuzzing folder once.
inline void CopyDemoData() {
  namespace fs = std::filesystem;
  const fs::path assets = ZS_FUZZ_ASSETS;
  const fs::path folder = Folder();
  fs::copy(assets / "config", folder / "config", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  fs::create_directories(folder / "xml");
  fs::copy_file(assets / "xml" / "model_image_resources.xml", folder / "xml" / "model_image_resources.xml",
                fs::copy_options::overwrite_existing);
}

inline void ResetDefinitions() {
  ZuvoResourceRegistry& registry = GetResourceRegistry();
  registry.ResetForTests();
  RegisterClothingFactories(registry);
  registry.RegisterFactory(istring(L"imagelist"), std::make_shared<ImageListFactory>());
  RegisterLevelFactories(registry);
  GetClothingKitRegistry().Clear();
  GetClothingItemRegistry().Clear();
  GetStyleRegistry().Clear();
  GetStageList().Clear();
  GetSpecialCaseTable().Clear();
}

// Loads a definitions file of the fuzzing folder into the registry.
inline void LoadDefinitions(const std::wstring& file) {
  XmlData::DirectLoadScope direct;
  LoadResourceFile(istring(file));
}

}  // namespace zs::fuzz
