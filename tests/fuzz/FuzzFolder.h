// A private folder for one fuzzing process, where each input is written as a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zs::fuzz {

// The folder (created on first use, removed at exit).
const std::string& Folder();
// Writes the input to name in the folder and returns the full path.
std::string WriteInput(const std::string& name, const uint8_t* data, size_t size);

}  // namespace zs::fuzz
