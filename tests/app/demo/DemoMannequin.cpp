/*
 * Builds a mannequin item that owns its children: defined model images stacked by priority in list
 * order, then one garment view per clothing item. LoadImages collects the same model images plus
 * each item's kit front and pattern image lists and fetches every defined one beforehand, so
 * building the mannequin later decodes nothing.
 */
#include "tests/app/demo/DemoMannequin.h"

#include "data/TResourceHandle.h"
#include "data/catalog/ClothingItemData.h"
#include "data/catalog/ClothingKit.h"
#include "framework/Actor.h"
#include "data/catalog/ClothingItemRegistry.h"
#include "framework/resources/ResourceManager.h"
#include "model/AccessoryKitActor.h"
#include "model/BottomKitActor.h"
#include "model/KitViewActor.h"
#include "model/OnePieceKitActor.h"
#include "model/ShoesKitActor.h"
#include "model/TopKitActor.h"

namespace {

// The view a model wears an item of this type in, which places it by its category's offset.
KitViewActor* NewGarmentView(const std::wstring& item) {
  // Types 1 to 4 get their own view class; any other type value falls to the accessory view.
  switch (GetClothingItemType(item)) {
    case 1: return new TopKitActor();
    case 2: return new BottomKitActor();
    case 3: return new ShoesKitActor();
    case 4: return new OnePieceKitActor();
    default: return new AccessoryKitActor();
  }
}

}  // namespace

DemoMannequin::DemoMannequin(const std::vector<std::wstring>& modelImages, const std::vector<std::wstring>& items) {
  SetName(L"demoMannequin");
  zs::ResourceManager* resources = zs::GetResourceManager();
  int priority = 0;
  for (const std::wstring& image : modelImages) {
    // An undefined image is skipped without using up a priority, so defined images a and c around
    // an undefined b get priorities 0 and 1.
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
    KitViewActor* garment = NewGarmentView(item);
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
    // An item that is not defined gives an empty kit name, so the kit handle is empty and the item
    // adds no images.
    const TResourceHandle<ClothingKit> kit{item ? item->kit : istring()};
    if (!kit) continue;
    for (const istring& listName : {kit->GetFrontImageList(), kit->GetPatternImageList()}) {
      const TResourceHandle<std::vector<std::wstring>> list{listName};
      if (list) images.insert(images.end(), list->begin(), list->end());
    }
  }
  for (const std::wstring& image : images) {
    // Empty names from the lists and images without a definition are skipped.
    if (!image.empty() && resources->HasDefinition(image)) resources->GetAnim(image);
  }
}
