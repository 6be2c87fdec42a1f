// What a fuzzer's fonts and resources load and draw through: the game's files over the fuzzing
// folder, an image loader of the fuzzer's choosing and a display that only records its draws.
#pragma once

#include "fuzz/FolderFiles.h"
#include "tests/render/FakeDisplay.h"

namespace zs::fuzz {

template <typename Loader>
struct FolderLoading {
  FolderFiles files;
  Loader loader;
  test::FakeDisplay display;
};

}  // namespace zs::fuzz
