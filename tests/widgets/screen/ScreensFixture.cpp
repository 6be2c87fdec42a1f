/*
 * Sets up the screen actor tests. SetUp opens the "screens" resources only after the framework
 * fixture is up, and TearDown closes them before it goes down. RunUntil drives the frame clock,
 * and CountLogLines scans the kept log.
 */
#include "tests/widgets/screen/ScreensFixture.h"

#include <algorithm>
#include <list>

#include "shell/system/Log.h"

namespace zs::screentest {

void ScreensTest::SetUp() {
  FrameworkTest::SetUp();
  OpenResources("screens");
}

void ScreensTest::TearDown() {
  CloseResources();
  FrameworkTest::TearDown();
}

void ScreensTest::RunUntil(uint32_t ms, uint32_t stepMs) {
  while (filter_->frame < ms) {
    // std::min stops the last step exactly on ms. For example, from 1000 to 1025 in steps of 10
    // the clock goes 1010, 1020, 1025. A target at or before the current frame cycles nothing.
    SetFrameTime(std::min(ms, filter_->frame + stepMs));
    root_->Cycle();
  }
}

int ScreensTest::CountLogLines(const std::wstring& text) {
  // The log list is held locked while it is scanned, and UnlockLogLines must run before returning.
  const std::list<std::wstring>& lines = LockLogLines();
  int count = 0;
  for (const std::wstring& line : lines) {
    if (line.find(text) != std::wstring::npos) ++count;
  }
  UnlockLogLines();
  return count;
}

}  // namespace zs::screentest
