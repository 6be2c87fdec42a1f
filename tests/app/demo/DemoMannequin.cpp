#include "tests/app/demo/DemoMannequin.h"

#include "data/TResourceHandle.h"
#include "data/catalog/ClothingItemData.h"
#include "data/catalog/ClothingKit.h"
#include "framework/Actor.h"
#include "framework/ResourceManager.h"
#include "model/KitViewActor.h"

DemoMannequin::DemoMannequin(const std::vector<std::wstring>& modelImages, const std::vector<std::wstring>& items) {
  SetName(L"demoMannequin");
  zs::ResourceManager* resources = zs::GetResourceManager();
  int priority = 0;
  for (const std::wstring& image : modelImages) {
    if (resources == nullptr || !resources->HasDefinition(image)) continue;
    auto* layer = new zs::Actor();
    layer->SetName(image);
    layer->SetAnimById(image, -1, -1);
    layer->SetPriority(priority++);
    AddChild(layer);
    AddOwnedItem(layer);
  }
  // Garment views take their priority from the kit's layer (the drawing-priority table).
  for (const std::wstring& item : items) {
    auto* garment = new KitViewActor();
    garment->SetName(item);
    garment->ShowClothing(item);
    AddChild(garment);
    AddOwnedItem(garment);
  }
}

void DemoMannequin::LoadImages(const std::vector<std::wstring>& modelImages, const std::vector<std::wstring>& items) {
  zs::ResourceManager* resources = zs::GetResourceManager();
  if (resources == nullptr) return;
  std::vector<std::wstring> images = modelImages;
  for (const std::wstring& name : items) {
    const TResourceHandle<ClothingItemData> item{istring(name)};
    const TResourceHandle<ClothingKit> kit{item ? item->kit : istring()};
    if (!kit) continue;
    for (const istring& listName : {kit->GetFrontImageList(), kit->GetPatternImageList()}) {
      const TResourceHandle<std::vector<std::wstring>> list{listName};
      if (list) images.insert(images.end(), list->begin(), list->end());
    }
  }
  for (const std::wstring& image : images) {
    if (!image.empty() && resources->HasDefinition(image)) resources->GetAnim(image);
  }
}
