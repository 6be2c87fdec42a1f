// A test with a private temporary folder that an environment variable points at, standing in
// for the system's runtime or data folder. The folder and all within it go at tear-down.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace zs::test {

class EnvFolderTest : public ::testing::Test {
 protected:
  // The folder is made as "/tmp/<prefix>XXXXXX".
  EnvFolderTest(std::string prefix, std::string variable)
      : prefix_(std::move(prefix)), variable_(std::move(variable)) {}
  void SetUp() override;
  void TearDown() override;

  std::string folder_;

 private:
  std::string prefix_;
  std::string variable_;
};

}  // namespace zs::test
