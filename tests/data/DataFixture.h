// Definition files in a private game folder, read straight from the folder (no resource
// manager, so a file rewritten or removed is read again) unless a test installs the manager;
// the process-wide registry starts and ends each test as a new one would be.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/ZuvoResourceRegistry.h"
#include "tests/framework/ResourceFixture.h"

namespace datatest {

class DataTest : public ::testing::Test, protected zs::test::GameFolderResources {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads go through the resource manager's document cache and "#key" texts resolve.
  void UseResourceManager();
  // Writes "<defs>" + body + "</defs>" as the named file.
  void WriteDefinitions(const std::string& file, const std::string& body);
  void RemoveFile(const std::string& file);
  ZuvoResourceRegistry& Registry() { return GetResourceRegistry(); }
  // How many lines logged since the test began are exactly the text.
  int CountLoggedLines(const std::wstring& line) const;
};

// The clothing tags registered and the kit and item registries empty, as at a catalogue load.
class CatalogTest : public DataTest {
 protected:
  void SetUp() override;
};

}  // namespace datatest
