/*
 * Gives the resource manager the model's and the garments' image definitions. The garment images
 * come either from a fixed definitions file or, when the switch resource is defined and true, from
 * a TinyXML document built from every kit's image lists. In that case the ids of the previous
 * generation are released first. A copy of the document is then saved, its "resources" element is
 * fed to the manager, and the ids the manager created are recorded. Those ids live in a heap list
 * shared under one mutex, which GetGeneratedImageIds reads.
 */
#include "data/catalog/ClothingImageResources.h"

#include <tinyxml.h>

#include <mutex>

#include "data/TResourceHandle.h"
#include "data/catalog/ClothingKit.h"
#include "data/catalog/ClothingKitRegistry.h"
#include "framework/resources/Res.h"
#include "framework/resources/ResourceDef.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/XmlData.h"
#include "shell/files/FileSystem.h"
#include "shell/system/DebugStream.h"
#include "shell/system/TextConvert.h"

// Indexed by kit type; entries 5 to 14 name the same accessories folder.
const wchar_t* const ClothingImageFolders[15] = {
    L"images\\game_screen_images\\v3",
    L"images\\game_screen_images\\v3\\tops",
    L"images\\game_screen_images\\v3\\bottoms",
    L"images\\game_screen_images\\v3\\shoes",
    L"images\\game_screen_images\\v3\\suit",
    L"images\\game_screen_images\\v3\\accessories",
    L"images\\game_screen_images\\v3\\accessories",
    L"images\\game_screen_images\\v3\\accessories",
    L"images\\game_screen_images\\v3\\accessories",
    L"images\\game_screen_images\\v3\\accessories",
    L"images\\game_screen_images\\v3\\accessories",
    L"images\\game_screen_images\\v3\\accessories",
    L"images\\game_screen_images\\v3\\accessories",
    L"images\\game_screen_images\\v3\\accessories",
    L"images\\game_screen_images\\v3\\accessories",
};

namespace {

constexpr const wchar_t* kGeneratedFile = L"xml\\generated_v3_clothing_image_resources.xml";

// Kept as ids, not definitions: the manager may forget a definition (or be replaced) meanwhile.
std::mutex& GeneratedLock() {
  // Both the lock and the id list are allocated once and never deleted, so they stay valid at any
  // time after first use.
  static auto* lock = new std::mutex();
  return *lock;
}

std::vector<std::wstring>& GeneratedIds() {
  static auto* ids = new std::vector<std::wstring>();
  return *ids;
}

void ReleaseGeneratedImages(zs::ResourceManager& resources) {
  std::vector<std::wstring> ids;
  {
    std::lock_guard<std::mutex> guard(GeneratedLock());
    // The list is swapped out under the lock and released outside it, newest id first; an id the
    // manager no longer holds is skipped.
    ids.swap(GeneratedIds());
  }
  for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
    if (zs::Res* loaded = resources.FindLoaded(*id)) resources.Release(loaded);
  }
}

// A developer's copy for inspection; the game reads the definitions from memory.
void SaveGeneratedDocument(const TiXmlDocument& document, zs::ResourceManager& resources) {
  // When the manager has no file system of its own, the default one is used; with neither, nothing
  // is saved.
  zs::FileSystem* files = resources.GetFileSystem() ? resources.GetFileSystem() : zs::FileSystem::GetDefault();
  if (files == nullptr) return;
  TiXmlPrinter printer;
  document.Accept(&printer);
  const std::string text = printer.Str();
  files->CreateDirectory(L"xml", false);
  if (!files->SaveWholeFile(kGeneratedFile, text.data(), text.size(), false, false)) {
    zs::DebugStream() << "could not write " << kGeneratedFile;
  }
}

}  // namespace

void LoadModelImageResources() {
  if (zs::ResourceManager* resources = zs::GetResourceManager()) {
    resources->LoadResources(L"xml/model_image_resources.xml:resources");
  }
}

void LoadClothingImageResources() {
  zs::ResourceManager* resources = zs::GetResourceManager();
  if (resources == nullptr) return;
  const TResourceHandle<bool> generate{istring(L"bGENERATE_IMAGE_RESOURCES_FROM_SOURCE_ART")};
  // An undefined switch counts as false and loads the fixed file.
  if (!generate || !*generate) {
    resources->LoadResources(L"xml/v3_clothing_image_resources.xml:resources");
    return;
  }
  ReleaseGeneratedImages(*resources);

  TiXmlDocument document;
  // LinkEndChild hands each element to its TinyXML parent, which deletes it, so these new
  // allocations need no delete.
  auto* root = new TiXmlElement("root");
  document.LinkEndChild(root);
  auto* definitions = new TiXmlElement("resources");
  root->LinkEndChild(definitions);
  for (const auto& [type, names] : GetClothingKitRegistry().GetNamesByType()) {
    for (const istring& kit : names) AppendKitImageDefinitions(*definitions, kit);
  }
  SaveGeneratedDocument(document, *resources);

  zs::XmlData xml(*definitions);
  std::vector<zs::ResourceDef*> created;
  resources->ReadDefinitions(&xml, &created);
  std::lock_guard<std::mutex> guard(GeneratedLock());
  // The ids are appended to the list that ReleaseGeneratedImages emptied, so it holds only this
  // generation's ids.
  for (const zs::ResourceDef* definition : created) GeneratedIds().push_back(definition->id);
}

void AppendKitImageDefinitions(TiXmlElement& parent, const istring& kitName) {
  const TResourceHandle<ClothingKit> kit{kitName};
  if (!kit) return;
  const std::wstring gender = kit->GetGender().empty() ? L"female" : kit->GetGender().GetText();
  // An out-of-range type falls back to folder 0; type 3 of a female kit gives
  // "images\game_screen_images\v3\shoes\female\".
  const int type = kit->GetType() >= 0 && kit->GetType() < 15 ? kit->GetType() : 0;
  const std::string folder = zs::WideToNarrow(std::wstring(ClothingImageFolders[type]) + L"\\" + gender + L"\\");
  AppendImageListDefinitions(parent, folder, kit->GetFrontImageList());
  AppendImageListDefinitions(parent, folder, kit->GetPatternImageList());
  AppendImageListDefinitions(parent, folder, kit->GetBackImageList());
  AppendImageListDefinitions(parent, folder, kit->GetBackPatternImageList());
}

void AppendImageListDefinitions(TiXmlElement& parent, const std::string& folder, const istring& listName) {
  if (listName.empty()) return;
  const TResourceHandle<std::vector<std::wstring>> list{listName};
  if (!list) return;
  for (const std::wstring& entry : *list) {
    if (entry.empty()) continue;
    auto* image = new TiXmlElement("image");
    const std::string id = zs::WideToNarrow(entry);
    image->SetAttribute("id", id.c_str());
    // An entry "boot_a" in that folder becomes id "boot_a" with file
    // "...\shoes\female\boot_a.png".
    image->SetAttribute("file", (folder + id + ".png").c_str());
    parent.LinkEndChild(image);
  }
}

std::vector<std::wstring> GetGeneratedImageIds() {
  std::lock_guard<std::mutex> guard(GeneratedLock());
  // Returns a copy taken under the lock.
  return GeneratedIds();
}
