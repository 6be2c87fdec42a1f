/*
 * Builds a stage from its element, wraps it as a resource and appends its name to the StageList,
 * so building order sets stage numbers.
 */
#include "levels/stages/LevelStageFactory.h"

#include "levels/stages/LevelStage.h"
#include "levels/stages/StageList.h"

std::shared_ptr<ZuvoResource> LevelStageFactory::Create(zs::XmlData& element) {
  auto resource = std::make_shared<ZuvoResource>();
  auto stage = std::make_shared<LevelStage>();
  stage->Parse(element);
  resource->value = stage;
  GetStageList().names.push_back(stage->GetName());
  return resource;
}
