/*
 * Implements the fixture's pieces: surfaces that record each draw on a RecordingDisplay along with
 * that display's colour and transform at the moment of drawing, setup and teardown for a
 * frame-time filter and a running root item, log searching, and builders for mouse and key events.
 * SetUp must run before a test touches root_ or filter_. TearDown deletes the root before clearing
 * the process-wide root pointer.
 */
#include "FrameworkFixture.h"

#include <algorithm>
#include <cstring>
#include <list>

#include "shell/ApplicationWin32.h"
#include "shell/EventQueue.h"
#include "shell/geometry/PointF.h"
#include "shell/geometry/Rect.h"
#include "shell/system/Clock.h"
#include "shell/system/Log.h"

namespace zs::itemtest {

void RecordingSurface::Draw(Display& display, const Rect*, const Rect& destination) {
  // Draws on any other display are ignored. The recorded colour and transform are whatever was
  // last set on the RecordingDisplay.
  auto* recording = dynamic_cast<RecordingDisplay*>(&display);
  if (!recording) return;
  recording->calls.push_back(
      {name_, recording->r, recording->g, recording->b, recording->a, recording->transform, destination});
}

void RecordingSurface::SetPixel(int x, int y, uint32_t argb) {
  const Rect one(x, y, 1, 1);
  int pitch = 0;
  void* bits = nullptr;
  // Locking only the one-pixel rect makes bits point at that pixel, so exactly four bytes of
  // A8R8G8B8 are written.
  Lock(kLockWrite, &one, pitch, bits);
  std::memcpy(bits, &argb, 4);
  Unlock();
}

namespace {

std::vector<std::wstring> AllLogLines() {
  // The kept lines are copied between LockLogLines and UnlockLogLines, so the search itself runs
  // on the copy after unlocking.
  const std::list<std::wstring>& lines = LockLogLines();
  std::vector<std::wstring> copy(lines.begin(), lines.end());
  UnlockLogLines();
  return copy;
}

}  // namespace

void FrameworkTest::SetUp() {
  filter_ = new FrameTimeFilter();
  InstallTimeFilter(filter_);
  root_ = new RootItem();
  SetRootItem(root_);
  root_->SetSuspended(false);
}

void FrameworkTest::TearDown() {
  delete root_;
  SetRootItem(nullptr);
  InstallTimeFilter(nullptr);
}

bool FrameworkTest::LogContains(const std::wstring& text) const {
  for (const std::wstring& line : AllLogLines()) {
    if (line.find(text) != std::wstring::npos) return true;
  }
  return false;
}

Event MouseEvent(int kind, int x, int y, int button) {
  Event e;
  e.type = kind;
  // Motion events carry the position in p2 and p3. Button events put the button in p1 and the
  // position in p3 and p4.
  if (kind == kEventMouseMotion) {
    e.p2 = x;
    e.p3 = y;
  } else {
    e.p1 = button;
    e.p3 = x;
    e.p4 = y;
  }
  return e;
}

void MovePointer(int x, int y) {
  EventQueue* queue = GetApplication()->GetEventQueue();
  queue->PostMotion(x, y);
  // The test dispatches its own events; the queue only keeps the position.
  while (!queue->IsEmpty()) queue->RemoveOldest();
}

Event KeyDownEvent(int keyCode) {
  Event e;
  e.type = kEventKeyDown;
  e.p1 = 1;
  e.p3 = keyCode;
  return e;
}

}  // namespace zs::itemtest
