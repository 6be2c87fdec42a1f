/*
 * Set-up adds the owner actor and the cue recorder under the framework root; tear-down deletes the
 * owner's children, then the owner and the recorder, before the framework's own tear-down.
 */
#include "ModifierFixture.h"

#include <algorithm>

namespace zs::modtest {

void ModifierTest::SetUp() {
  FrameworkTest::SetUp();
  owner_ = new Actor(L"owner");
  root_->AddChild(owner_);
  cued_ = new CueRecorder(L"cueRecorder");
  root_->AddChild(cued_);
}

void ModifierTest::TearDown() {
  // Removing an item detaches its children; the tests' children are deleted here.
  const std::vector<Item*> children = owner_->GetChildren();
  for (Item* child : children) {
    child->RemoveItem(true);
    delete child;
  }
  owner_->RemoveItem(true);
  delete owner_;
  cued_->RemoveItem(true);
  delete cued_;
  FrameworkTest::TearDown();
}

void ModifierTest::FrameAt(uint32_t ms) {
  // The held frame time is what the root's cycle reads as now.
  filter_->frame = ms;
  root_->Cycle();
}

bool ModifierTest::Attached(const Modifier* modifier) const {
  const auto& list = owner_->GetModifiers();
  return std::find(list.begin(), list.end(), modifier) != list.end();
}

}  // namespace zs::modtest
