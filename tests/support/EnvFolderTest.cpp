/*
 * Makes a new folder under /tmp from the prefix and points the variable at it; tear-down deletes
 * the folder with its contents and fails the test on any removal error.
 */
#include "tests/support/EnvFolderTest.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

namespace zs::test {

void EnvFolderTest::SetUp() {
  std::string pattern = "/tmp/" + prefix_ + "XXXXXX";
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  folder_ = pattern;
  setenv(variable_.c_str(), folder_.c_str(), 1);
}

void EnvFolderTest::TearDown() {
  // SetUp may have failed before the folder existed, and then there is nothing to remove.
  if (folder_.empty()) return;
  std::error_code error;
  std::filesystem::remove_all(folder_, error);
  ASSERT_FALSE(error) << error.message();
}

}  // namespace zs::test
