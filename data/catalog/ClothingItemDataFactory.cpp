/*
 * Parses an item from its element, sets its type from its kit's name, lists it in the item
 * registry by name, gender and type, and wraps it as a resource.
 */
#include "data/catalog/ClothingItemDataFactory.h"

#include "data/catalog/ClothingItemData.h"
#include "data/catalog/ClothingItemRegistry.h"
#include "data/catalog/ClothingKitRegistry.h"

std::shared_ptr<ZuvoResource> ClothingItemDataFactory::Create(zs::XmlData& element) {
  auto item = std::make_shared<ClothingItemData>();
  item->Parse(element);
  item->type = GetClothingKitType(item->kit.GetText());
  GetClothingItemRegistry().AddFromData(item->name, item->gender, item->type);
  return std::make_shared<ZuvoResource>(std::move(item));
}
