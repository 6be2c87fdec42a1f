// Scaffolding for the widget tests: a running root item whose posted events can be read, a
// frame clock held by the test, a sound system that records what it is asked to play, and on
// demand a CPU-device display with a real bitmap font baked into a private folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/RootItem.h"
#include "framework/SoundSystem.h"
#include "framework/resources/ResAnim.h"
#include "framework/resources/ResFont.h"
#include "render/DisplayDX.h"
#include "render/fonts/Font.h"
#include "render/images/ImageLoaderGDI.h"
#include "shell/Event.h"
#include "shell/files/FileSystemWin32.h"
#include "tests/framework/FrameworkFixture.h"

namespace zs::widgettest {

using itemtest::FrameTimeFilter;

class TestRoot : public RootItem {
 public:
  const std::deque<Event>& Posted() const { return events_; }
  void ClearPosted() { events_.clear(); }
};

class RecordingSound : public SoundSystem {
 public:
  void PlaySound(const wchar_t* id) override { played.emplace_back(id); }
  void Update() override {}
  std::vector<std::wstring> played;
};

class WidgetTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void SetFrameTime(uint32_t ms) { filter_->frame = ms; }
  // The posted events of a kind, oldest first.
  std::vector<Event> PostedOfKind(int kind) const;
  // Creates the CPU-device display and bakes the test font onto it; false (test skipped by the
  // caller) when no TrueType font is installed.
  bool MakeDisplayAndFont(int size = 16);
  // Renders the tree on a black frame and reads the presented frame back.
  void RenderFrame();
  uint32_t Pixel(int x, int y) const;
  // A texture filled with one colour, on the test display.
  SurfacePtr SolidTexture(int width, int height, uint32_t argb);
  // An animation of loops x cels solid cels (memory surfaces when no display exists).
  std::unique_ptr<ResAnim> MakeAnim(int width, int height, int loops, int cels, uint32_t argb = 0xFFFFFFFFu);

  TestRoot* root_ = nullptr;
  FrameTimeFilter* filter_ = nullptr;
  RecordingSound sound_;
  std::unique_ptr<DisplayDX> display_;
  std::unique_ptr<ResFont> font_;
  ImageLoaderGDI png_;
  std::unique_ptr<FileSystemWin32> files_;
  std::filesystem::path folder_;
  std::vector<uint32_t> frame_;
  int frameWidth_ = 0;
};

// Mouse and key events as the shell's queue builds them (root-space positions).
using itemtest::KeyDownEvent;
using itemtest::MouseEvent;
Event Character(int keyCode, int character);

}  // namespace zs::widgettest
