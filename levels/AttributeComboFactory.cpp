/*
 * Parses the element into a new OutfitAttributeDataList and wraps it as a resource.
 */
#include "levels/AttributeComboFactory.h"

#include "levels/OutfitAttributeDataList.h"

std::shared_ptr<ZuvoResource> AttributeComboFactory::Create(zs::XmlData& element) {
  auto list = std::make_shared<OutfitAttributeDataList>();
  list->Parse(element);
  return std::make_shared<ZuvoResource>(list);
}
