/*
 * Builds one RunwayLevelData from a "level" element and wraps it as a resource.
 */
#include "levels/stages/RunwayLevelFactory.h"

#include "levels/stages/RunwayLevelData.h"

std::shared_ptr<ZuvoResource> RunwayLevelFactory::Create(zs::XmlData& element) {
  auto level = std::make_shared<RunwayLevelData>();
  level->Parse(element);
  return std::make_shared<ZuvoResource>(level);
}
