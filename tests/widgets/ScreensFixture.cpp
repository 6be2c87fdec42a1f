/*
 * Gives each screen test a fresh temporary game folder, a file system rooted in it and a
 * process-wide resource manager, all built on the framework fixture and torn down in reverse
 * order. Tests write files into that folder, step the held clock towards a target time while
 * cycling the root, and count matching log lines.
 */
#include "tests/widgets/ScreensFixture.h"

#include <stdlib.h>

#include <cstring>
#include <fstream>
#include <list>

#include "platform/win32/Utf8.h"
#include "shell/Log.h"

namespace fs = std::filesystem;

namespace zs::screentest {

void ScreensTest::SetUp() {
  FrameworkTest::SetUp();
  // mkdtemp rewrites the trailing XXXXXX in place, so the pattern buffer becomes the folder's real
  // name. A failure marks the test failed, but setup still goes on.
  std::string pattern = (fs::temp_directory_path() / "zs_screens_XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary folder";
  folder_ = pattern;
  files_ = std::make_unique<FileSystemWin32>();
  files_->SetGameFolder(Utf8ToWide(folder_.string()));
  files_->SetUserFolder(nullptr);
  resources_ = std::make_unique<ResourceManager>(&images_, &fakeDisplay_, files_.get());
  SetResourceManager(resources_.get());
}

void ScreensTest::TearDown() {
  // The manager is uninstalled before it is reset, so the installed pointer never refers to a
  // destroyed manager.
  SetResourceManager(nullptr);
  resources_.reset();
  files_.reset();
  std::error_code error;
  fs::remove_all(folder_, error);
  FrameworkTest::TearDown();
}

void ScreensTest::WriteFile(const std::string& name, const std::string& bytes) const {
  const fs::path path = folder_ / name;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

void ScreensTest::RunUntil(uint32_t ms, uint32_t stepMs) {
  // The clock moves at most stepMs per cycle, and the last step is clamped to ms. From 1000 to
  // 1250 with step 100, the root cycles at 1100, 1200 and 1250. Nothing happens if the clock is
  // already at or past ms.
  while (filter_->frame < ms) {
    SetFrameTime(std::min(ms, filter_->frame + stepMs));
    root_->Cycle();
  }
}

int ScreensTest::CountLogLines(const std::wstring& text) {
  // The lines are scanned while locked and unlocked below. A line counts once however often the
  // text appears in it.
  const std::list<std::wstring>& lines = LockLogLines();
  int count = 0;
  for (const std::wstring& line : lines) {
    if (line.find(text) != std::wstring::npos) ++count;
  }
  UnlockLogLines();
  return count;
}

}  // namespace zs::screentest
