/*
 * Parses the kit, records its name and type in the kit registry, and returns the kit wrapped as a
 * resource.
 */
#include "data/catalog/KitFactory.h"

#include "data/catalog/ClothingKit.h"
#include "data/catalog/ClothingKitRegistry.h"

std::shared_ptr<ZuvoResource> KitFactory::Create(zs::XmlData& element) {
  auto kit = std::make_shared<ClothingKit>();
  kit->Parse(element);
  GetClothingKitRegistry().Add(kit->GetNameId(), kit->GetType());
  return std::make_shared<ZuvoResource>(std::move(kit));
}
