// Where the source tree is, for tests that read the project's own data files.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace zs::test {

// The source tree: ZS_TEST_SOURCE, else the one the build directory above the tests names;
// empty when neither tells.
inline std::string SourceFolder() {
  if (const char* source = std::getenv("ZS_TEST_SOURCE")) return source;
  std::ifstream cache(std::filesystem::current_path().parent_path() / "CMakeCache.txt");
  const std::string key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
  for (std::string line; std::getline(cache, line);) {
    if (line.rfind(key, 0) == 0) return line.substr(key.size());
  }
  return {};
}

}  // namespace zs::test
