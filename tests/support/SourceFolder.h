// Where the source tree and the build tree are, for tests that read the project's own data files
// and what the build made of them (data.zip, fonts, sounds, the game program in bin/).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace zs::test {

// The source tree: ZS_TEST_SOURCE, which the test programs' entry sets to the tree they were
// built from unless the caller set it.
inline std::string SourceFolder() {
  const char* source = std::getenv("ZS_TEST_SOURCE");
  return source ? source : std::string();
}

// The build tree the test programs belong to (ZS_TEST_BUILD, set the same way).
inline std::filesystem::path BuildFolder() {
  const char* build = std::getenv("ZS_TEST_BUILD");
  return build ? std::filesystem::path(build) : std::filesystem::path();
}

// The game folder the build fills: the program, data.zip, fonts and sounds.
inline std::filesystem::path BinFolder() { return BuildFolder() / "bin"; }

}  // namespace zs::test
