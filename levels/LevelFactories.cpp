#include "levels/LevelFactories.h"

#include <memory>

#include "data/ZuvoResourceRegistry.h"
#include "levels/AttributeComboFactory.h"
#include "levels/LevelStageFactory.h"
#include "levels/RunwayLevelFactory.h"
#include "levels/StyleFactory.h"

void RegisterLevelFactories(ZuvoResourceRegistry& registry) {
  registry.RegisterFactory(L"Style", std::make_shared<StyleFactory>());
  registry.RegisterFactory(L"AttributeCombos", std::make_shared<AttributeComboFactory>());
  registry.RegisterFactory(L"level", std::make_shared<RunwayLevelFactory>());
  registry.RegisterFactory(L"stage", std::make_shared<LevelStageFactory>());
}
