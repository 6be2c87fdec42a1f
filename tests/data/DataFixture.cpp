/*
 * Fixture setup shared by the data tests: DataTest opens the data resources with no global
 * resource manager and a reset registry, and resets the registry again before closing them.
 * CatalogTest adds the clothing factories and empties the kit and item registries.
 * WriteDefinitions wraps a body in a defs root, and CountLoggedLines counts the matching log lines
 * that come after marker_.
 */
#include "tests/data/DataFixture.h"

#include <filesystem>

#include "data/catalog/ClothingFactories.h"
#include "data/catalog/ClothingItemRegistry.h"
#include "data/catalog/ClothingKitRegistry.h"
#include "framework/resources/ResourceManager.h"
#include "shell/system/Log.h"

namespace datatest {

void DataTest::SetUp() {
  OpenResources("data");
  zs::SetResourceManager(nullptr);
  Registry().ResetForTests();
}

void DataTest::TearDown() {
  Registry().ResetForTests();
  CloseResources();
}

void DataTest::UseResourceManager() { zs::SetResourceManager(resources_.get()); }

void DataTest::WriteDefinitions(const std::string& file, const std::string& body) {
  WriteFile(file, "<defs>" + body + "</defs>");
}

void DataTest::RemoveFile(const std::string& file) { std::filesystem::remove(folder_ / file); }

int DataTest::CountLoggedLines(const std::wstring& line) const {
  bool afterMarker = false;
  int count = 0;
  for (const std::wstring& logged : zs::LockLogLines()) {
    if (logged == marker_) afterMarker = true;
    else if (afterMarker && logged == line) ++count;
  }
  // The lock taken by LockLogLines is released before the count is returned.
  zs::UnlockLogLines();
  return count;
}

void CatalogTest::SetUp() {
  DataTest::SetUp();
  RegisterClothingFactories(Registry());
  GetClothingKitRegistry().Clear();
  GetClothingItemRegistry().Clear();
}

}  // namespace datatest
