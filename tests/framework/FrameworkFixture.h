// Shared test scaffolding: a live root item, a frame clock the test moves by hand, a display
// that records what the actors ask of it, and small event and surface builders.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/Actor.h"
#include "framework/Item.h"
#include "framework/RootItem.h"
#include "framework/handlers/EvtHandler.h"
#include "render/surfaces/MemorySurface.h"
#include "shell/Event.h"
#include "shell/geometry/Matrix4.h"
#include "shell/system/GameTimeFilter.h"
#include "tests/render/NullDisplay.h"

namespace zs::itemtest {

// Every clock reading returns the current frame time the test sets.
class FrameTimeFilter : public GameTimeFilter {
 public:
  uint32_t Filter(uint32_t) override { return frame; }
  uint32_t frame = 1000;
};

struct DrawCall {
  std::wstring surface;
  int r, g, b, a;
  Matrix4 transform;
  Rect destination;
};

// A display that only remembers the state set on it and the surfaces drawn through it.
class RecordingDisplay : public test::NullDisplay {
 public:
  uint32_t GetColor() const override { return static_cast<uint32_t>(a) << 24 | r << 16 | g << 8 | b; }
  void SetColor(int cr, int cg, int cb, int ca) override { r = cr; g = cg; b = cb; a = ca; }
  void SetBlendMode(int mode) override { blendMode = mode; }
  void SetTransform(const Matrix4& matrix) override { transform = matrix; }

  int r = 0, g = 0, b = 0, a = 0;
  int blendMode = -1;
  Matrix4 transform;
  std::vector<DrawCall> calls;
};

// A 32-bit memory surface that records its draws on a RecordingDisplay.
class RecordingSurface : public MemorySurface {
 public:
  RecordingSurface(const std::wstring& name, int width, int height) : MemorySurface(width, height), name_(name) {}
  void Draw(Display& display, const Rect* source, const Rect& destination) override;
  // Writes one A8R8G8B8 pixel.
  void SetPixel(int x, int y, uint32_t argb);

 private:
  std::wstring name_;
};

// Collects the posted events the root delivers.
class EventCollector : public EvtHandler {
 public:
  bool HandleEvent(Event& event) override {
    events.push_back(event);
    return false;
  }
  std::vector<Event> events;
};

// A root item installed as the process-wide one and running, and a frame clock held by the test.
class FrameworkTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Advances the frame clock to the given time.
  void SetFrameTime(uint32_t ms) { filter_->frame = ms; }
  // Whether one of the log's kept lines holds the text (tests use names unique to them).
  bool LogContains(const std::wstring& text) const;

  RootItem* root_ = nullptr;
  FrameTimeFilter* filter_ = nullptr;
};

// Mouse events as the shell's queue builds them (root-space positions).
Event MouseEvent(int kind, int x, int y, int button = 1);
Event KeyDownEvent(int keyCode);
// Sets the pointer position that cursor-following modifiers read from the application's queue.
void MovePointer(int x, int y);

}  // namespace zs::itemtest
