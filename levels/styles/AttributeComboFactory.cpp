/*
 * Builds one OutfitAttributeDataList from an "AttributeCombos" element and wraps it as a resource;
 * no style indexing happens here.
 */
#include "levels/styles/AttributeComboFactory.h"

#include "levels/styles/OutfitAttributeDataList.h"

std::shared_ptr<ZuvoResource> AttributeComboFactory::Create(zs::XmlData& element) {
  auto list = std::make_shared<OutfitAttributeDataList>();
  list->Parse(element);
  return std::make_shared<ZuvoResource>(list);
}
