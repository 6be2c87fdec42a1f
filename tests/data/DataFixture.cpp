#include "tests/data/DataFixture.h"

#include <filesystem>

#include "framework/ResourceManager.h"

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

}  // namespace datatest
