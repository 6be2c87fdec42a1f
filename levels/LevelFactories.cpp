/*
 * Registers the four level and style tags with the given registry, with no load afterwards.
 * RegisterCatalogFactories registers the same four names itself.
 */
#include "levels/LevelFactories.h"

#include <memory>

#include "data/ZuvoResourceRegistry.h"
#include "levels/stages/LevelStageFactory.h"
#include "levels/stages/RunwayLevelFactory.h"
#include "levels/styles/AttributeComboFactory.h"
#include "levels/styles/StyleFactory.h"

void RegisterLevelFactories(ZuvoResourceRegistry& registry) {
  registry.RegisterFactory(L"Style", std::make_shared<StyleFactory>());
  registry.RegisterFactory(L"AttributeCombos", std::make_shared<AttributeComboFactory>());
  registry.RegisterFactory(L"level", std::make_shared<RunwayLevelFactory>());
  registry.RegisterFactory(L"stage", std::make_shared<LevelStageFactory>());
}
