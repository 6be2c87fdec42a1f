// A live screen for the fuzzers of scripted data: a running root item on a clock the fuzzer
// moves, the widgets' item and modifier factories, and a resource manager over the fuzzing
// folder whose images decode without a codec ("IMG <width> <height>", small sizes only).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "framework/ItemFactory.h"
#include "framework/RootItem.h"
#include "framework/modifiers/ModifierFactory.h"
#include "framework/resources/ResourceManager.h"
#include "fuzz/FolderFiles.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/TinyImageLoader.h"
#include "shell/system/Clock.h"
#include "shell/system/GameTimeFilter.h"
#include "tests/render/FakeDisplay.h"
#include "widgets/BlocksItemFactory.h"
#include "widgets/BlocksModifierFactory.h"

// Fontconfig keeps what it reads of its configuration for the whole process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace zs::fuzz {

// Every clock reading answers the frame the fuzzer set.
class FuzzTime : public GameTimeFilter {
 public:
  uint32_t Filter(uint32_t) override { return frame; }
  uint32_t frame = 1000;
};

class Screen {
 public:
  Screen() {
    time_ = new FuzzTime;
    InstallTimeFilter(time_);
    SetItemFactory(&items_);
    SetModifierFactory(&modifiers_);
    const char image[] = "IMG 16 8";
    WriteInput("a.png", reinterpret_cast<const uint8_t*>(image), sizeof image - 1);
  }

  // Writes one input to name in the folder, then gives it a fresh resource manager and running
  // root.
  void Begin(const char* name, const uint8_t* data, size_t size) {
    WriteInput(name, data, size);
    time_->frame = 1000;
    resources_ = std::make_unique<ResourceManager>(&images_, &display_, &files_);
    SetResourceManager(resources_.get());
    root_ = new RootItem();
    SetRootItem(root_);
    root_->SetSuspended(false);
  }

  // Puts an item on the root, which owns it.
  void Show(Item* item) {
    root_->AddOwnedItem(item);
    root_->AddChild(item);
  }

  // Runs the root for the given number of frames, stepping the clock.
  void Run(int frames, uint32_t step) {
    for (int i = 0; i < frames; ++i) {
      time_->frame += step;
      root_->Cycle();
      root_->Render(&display_);
    }
  }

  void End() {
    delete root_;
    root_ = nullptr;
    SetRootItem(nullptr);
    SetResourceManager(nullptr);
    resources_.reset();
    display_.draws.clear();
  }

  RootItem* Root() { return root_; }
  FolderFiles& Files() { return files_; }

 private:
  FolderFiles files_;
  TinyImageLoader images_;
  test::FakeDisplay display_;
  FuzzTime* time_ = nullptr;
  BlocksItemFactory items_;
  BlocksModifierFactory modifiers_;
  std::unique_ptr<ResourceManager> resources_;
  RootItem* root_ = nullptr;
};

}  // namespace zs::fuzz
