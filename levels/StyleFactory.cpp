/*
 * Parses a StyleData, wraps it as a resource and appends its name to the style registry's list.
 * Every call appends, so the list holds one entry per parse until the registry is cleared.
 */
#include "levels/StyleFactory.h"

#include "levels/StyleData.h"
#include "levels/StyleRegistry.h"

std::shared_ptr<ZuvoResource> StyleFactory::Create(zs::XmlData& element) {
  auto style = std::make_shared<StyleData>();
  style->Parse(element);
  auto resource = std::make_shared<ZuvoResource>(style);
  GetStyleRegistry().names.push_back(style->name.GetText());
  return resource;
}
