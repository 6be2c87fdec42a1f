/*
 * Builds a style from its element, wraps it as a resource and appends its name to the
 * StyleRegistry, whose names the combo indexing walks.
 */
#include "levels/styles/StyleFactory.h"

#include "levels/styles/StyleData.h"
#include "levels/styles/StyleRegistry.h"

std::shared_ptr<ZuvoResource> StyleFactory::Create(zs::XmlData& element) {
  auto style = std::make_shared<StyleData>();
  style->Parse(element);
  auto resource = std::make_shared<ZuvoResource>(style);
  GetStyleRegistry().names.push_back(style->name.GetText());
  return resource;
}
