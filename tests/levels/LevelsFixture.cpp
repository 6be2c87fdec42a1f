/*
 * Runs each levels test on the catalogue fixture with the level factories registered in its
 * registry, and empties the style and stage name lists before and after so no test sees another's
 * entries.
 */
#include "tests/levels/LevelsFixture.h"

#include "data/ZuvoResourceRegistry.h"
#include "levels/LevelFactories.h"
#include "levels/stages/StageList.h"
#include "levels/styles/StyleRegistry.h"

namespace levelstest {

void LevelsTest::SetUp() {
  CatalogTest::SetUp();
  RegisterLevelFactories(Registry());
  GetStyleRegistry().Clear();
  GetStageList().Clear();
}

void LevelsTest::TearDown() {
  GetStyleRegistry().Clear();
  GetStageList().Clear();
  CatalogTest::TearDown();
}

void LevelsTest::Load(const std::string& file, const std::string& body) {
  WriteDefinitions(file, body);
  // The name is widened byte by byte, so only ASCII file names reach the registry unchanged.
  LoadResourceFile(istring(std::wstring(file.begin(), file.end())));
}

std::unique_ptr<zs::XmlData> Element(const std::wstring& xml) {
  auto element = std::make_unique<zs::XmlData>();
  EXPECT_TRUE(element->ParseText(xml, L"")) << "fixture XML does not parse";
  return element;
}

}  // namespace levelstest
