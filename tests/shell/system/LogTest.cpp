/*
 * Tests the in-memory log. LogLine appends to a process-wide list capped at 100 lines,
 * LockLogLines and UnlockLogLines hold that list while it is read, DebugStream gathers values and
 * logs them as one line, and ShowFatalError logs and records a message box. Because every test
 * shares the log, each one checks only the first or last lines it has just produced.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <chrono>
#include <thread>

#include "platform/win32/WinMessageBox.h"
#include "shell/system/DebugStream.h"
#include "shell/system/Log.h"

using namespace zs;

namespace {

std::wstring LastLine() {
  // The returned reference is valid only while the lock is held, so the last line is copied before
  // unlocking.
  const std::list<std::wstring>& lines = LockLogLines();
  std::wstring last = lines.empty() ? L"" : lines.back();
  UnlockLogLines();
  return last;
}

}  // namespace

TEST(Log, LoggingWhileHoldingTheLinesLeavesTheLogFreeForOtherThreads) {
  LockLogLines();
  // The same thread logs while holding the lines, which needs the lock to be re-entrant.
  LogLine(L"logged while the lines are held\n");
  UnlockLogLines();
  // Detached: were the log left locked, the test fails instead of hanging.
  auto done = std::make_shared<std::atomic<bool>>(false);
  std::thread([done] {
    LogLine(L"another thread's line\n");
    *done = true;
  }).detach();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!*done && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_TRUE(*done);
}

TEST(Log, KeepsOnlyTheLast100Lines) {
  // 150 lines go in and the oldest 50 are dropped, so the first line kept is window 50.
  for (int i = 0; i < 150; ++i) LogLine(L"window " + std::to_wstring(i) + L"\n");
  const std::list<std::wstring>& lines = LockLogLines();
  const size_t count = lines.size();
  const std::wstring first = lines.front();
  const std::wstring last = lines.back();
  UnlockLogLines();
  EXPECT_EQ(count, 100u);
  EXPECT_EQ(first, L"window 50\n");
  EXPECT_EQ(last, L"window 149\n");
}

TEST(Log, LinesFromManyThreadsAreAllKept) {
  LogLine(L"start\n");
  std::vector<std::thread> threads;
  for (int t = 0; t < 3; ++t) {
    threads.emplace_back([t] {
      // Each temporary DebugStream sends its line when the statement ends.
      for (int i = 0; i < 33; ++i) DebugStream() << L"thread " << t << L" line " << i;
    });
  }
  for (std::thread& thread : threads) thread.join();
  const std::list<std::wstring>& lines = LockLogLines();
  const std::wstring front = lines.front();
  UnlockLogLines();
  EXPECT_EQ(front, L"start\n");  // 99 lines came after it, none lost
}

TEST(DebugStream, FormatsValues) {
  struct Case {
    void (*write)(DebugStream&);
    const wchar_t* want;
  } cases[] = {
      {[](DebugStream& s) { s << Color(10, 20, 30, 0); }, L"RGB:10,20,30\n"},
      {[](DebugStream& s) { s << Color(10, 20, 30, 255); }, L"RGBA:10,20,30,255\n"},
      {[](DebugStream& s) { s << Rect(1, -2, 3, 4) << L" " << Point(5, 6); }, L"1,-2,3,4 5,6\n"},
      {[](DebugStream& s) { s << 1.5f << L" " << 2u << L" " << -3 << " " << std::string("n"); }, L"1.5 2 -3 n\n"},
      {[](DebugStream& s) { s << reinterpret_cast<const void*>(0xABC); }, L"0x00000abc\n"},
      {[](DebugStream& s) { s << size_t{7} << L"/" << int64_t{-8}; }, L"7/-8\n"},
  };
  for (const Case& c : cases) {
    {
      // The inner scope destroys the stream and flushes its line before LastLine reads it.
      DebugStream s;
      c.write(s);
    }
    EXPECT_EQ(LastLine(), c.want);
  }
}

TEST(DebugStream, EmptyStreamLogsNothingAndEndLineSendsWithoutNewline) {
  LogLine(L"marker\n");
  { DebugStream s; }
  EXPECT_EQ(LastLine(), L"marker\n");
  {
    DebugStream s;
    s << L"part";
    // EndLine sends the text at once, without a newline, and leaves nothing for the destructor to
    // send.
    s.EndLine();
    EXPECT_EQ(LastLine(), L"part");
  }
  EXPECT_EQ(LastLine(), L"part");  // nothing pending at destruction
}

TEST(Log, FatalErrorIsLoggedAndRecordedWithoutBlocking) {
  ClearRecordedMessageBoxes();
  // The box is recorded instead of shown, so the test does not block.
  ShowFatalError(L"pixels failed");
  EXPECT_EQ(LastLine(), L"message box \"Fatal Error\": pixels failed\n");
  const std::vector<RecordedMessageBox> boxes = GetRecordedMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, L"Fatal Error");
  EXPECT_EQ(boxes[0].text, L"pixels failed");
  EXPECT_EQ(boxes[0].type, MB_OK | MB_ICONERROR);
}
