// A private folder for one fuzzing process, where each input is written as a file, and the
// fixture the process keeps for all its inputs.
#pragma once

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace zs::fuzz {

// The folder, created on first use and removed at exit.
inline const std::string& Folder() {
  // Never destroyed, so that the clean-up at exit can still read it.
  static const std::string* folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "zs_fuzz_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) abort();
    std::atexit([] { std::filesystem::remove_all(Folder()); });
    return new std::string(pattern);
  }();
  return *folder;
}

// The one T of the fuzzing process, made by the first call and never destroyed. A fuzzer calls
// it first from its initialisation, so that the fixture's one-time allocations come before the
// inputs and are not taken for leaks.
template <typename T>
T& ProcessFixture() {
  static T* fixture = new T;
  return *fixture;
}

// Writes the input to name in the folder and returns the full path.
inline std::string WriteInput(const std::string& name, const uint8_t* data, size_t size) {
  const std::string path = Folder() + "/" + name;
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) abort();
  if (size > 0) std::fwrite(data, 1, size, file);
  std::fclose(file);
  return path;
}

}  // namespace zs::fuzz
