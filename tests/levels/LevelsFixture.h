// Definition files in a private game folder with the clothing, level and style tags registered,
// and the catalogue's registries and the style and stage name lists empty, as at the start of a
// catalogue load.
#pragma once

#include <memory>
#include <string>

#include "framework/resources/XmlData.h"
#include "tests/data/DataFixture.h"

namespace levelstest {

class LevelsTest : public datatest::CatalogTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes the definitions as the file and loads it into the registry.
  void Load(const std::string& file, const std::string& body);
};

// One element parsed from text, for the readers that take an element.
std::unique_ptr<zs::XmlData> Element(const std::wstring& xml);

}  // namespace levelstest
