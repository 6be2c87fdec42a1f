// Sound players under a live root item, with a resource manager for the "sound" definitions and
// a frame clock moved by hand together with the manual audio clock.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "SoundFixture.h"
#include "framework/Item.h"
#include "framework/RootItem.h"
#include "framework/resources/ResourceManager.h"
#include "shell/files/FileSystemWin32.h"
#include "shell/system/GameTimeFilter.h"

namespace zs::soundtest {

// Every clock reading answers the frame time the test sets.
class FrameClock : public GameTimeFilter {
 public:
  uint32_t Filter(uint32_t) override { return now; }
  uint32_t now = 10000;
};

// An item that remembers the cues it gets.
class CueRecorder : public Item {
 public:
  struct Received {
    Base* sender;
    int kind;
    intptr_t data;
  };
  explicit CueRecorder(const std::wstring& name) : Item(name) {}
  void Cue(Base* sender, int32_t kind, intptr_t data) override { cues.push_back({sender, kind, data}); }
  std::vector<Received> cues;
};

class PlayerFixture : public SoundFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A resource manager reading from the test's folder.
  void NewResourceManager();
  // "<sounds>" + body + "</sounds>" read as resource definitions.
  void Define(const std::string& sounds);
  // One frame after ms of time: the audio renders, the tree cycles, finished channels report.
  void Frame(int ms = 40);

  FrameClock* clock_ = nullptr;
  RootItem* root_ = nullptr;
  std::unique_ptr<FileSystemWin32> files_;
  std::unique_ptr<ResourceManager> resources_;
  std::unique_ptr<CueRecorder> waiter_;  // "waiter", a child of the root
};

}  // namespace zs::soundtest
