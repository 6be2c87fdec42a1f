#include "ModifierFixture.h"

#include <algorithm>
#include <list>

#include "shell/Clock.h"
#include "shell/Log.h"

namespace zs::modtest {

void ModifierTest::SetUp() {
  filter_ = new FixedTimeFilter();
  InstallTimeFilter(filter_);
  root_ = new RootItem();
  SetRootItem(root_);
  root_->SetSuspended(false);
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
  delete root_;
  SetRootItem(nullptr);
  InstallTimeFilter(nullptr);
}

void ModifierTest::FrameAt(uint32_t ms) {
  filter_->frame = ms;
  root_->Cycle();
}

bool ModifierTest::Attached(const Modifier* modifier) const {
  const auto& list = owner_->GetModifiers();
  return std::find(list.begin(), list.end(), modifier) != list.end();
}

bool ModifierTest::LogContains(const std::wstring& text) const {
  const std::list<std::wstring>& lines = LockLogLines();
  const bool found =
      std::any_of(lines.begin(), lines.end(), [&](const std::wstring& l) { return l.find(text) != std::wstring::npos; });
  UnlockLogLines();
  return found;
}

}  // namespace zs::modtest
