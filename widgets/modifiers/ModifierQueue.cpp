#include "widgets/modifiers/ModifierQueue.h"

#include <algorithm>

#include "framework/modifiers/TimeShift.h"
#include "shell/system/DebugStream.h"
#include "widgets/modifiers/ModifierEnd.h"

namespace zs {

ModifierQueue::~ModifierQueue() {
  for (Modifier* m : pending_) delete m;
  pending_.clear();
  if (current_) {
    Modifier* running = current_;
    current_ = nullptr;
    running->SetParent(nullptr);
    delete running;
  }
}

void ModifierQueue::AddModifier(Modifier* modifier, TimeShift*) {
  // Nothing is attached to a queue this way: the modifier and its curve stay the caller's.
  if (modifier) DebugStream() << L"ModifierQueue: AddModifier with a curve does nothing; use AddModifier(modifier)";
}

void ModifierQueue::AddModifier(Modifier* modifier) {
  if (modifier) pending_.push_back(modifier);
}

void ModifierQueue::Start() {
  Modifier::Start();
  StartNext();
}

void ModifierQueue::StartNext() {
  if (pending_.empty()) return;
  Modifier* next = pending_.front();
  pending_.pop_front();
  next->SetOwner(GetOwner());
  next->SetParent(this);
  current_ = next;
  next->Start();
}

void ModifierQueue::Cycle() {
  Modifier::Cycle();
  // Modifiers may have been queued after the queue was attached; a queue with nothing at all to
  // run is done.
  if (!current_) StartNext();
  if (!current_) {
    FinishQueue();
    return;
  }
  // The running modifier may end the queue (and delete it) inside this call.
  current_->Cycle();
}

void ModifierQueue::RemoveModifier(Modifier* modifier) {
  if (!modifier) return;
  if (modifier != current_) {
    auto it = std::find(pending_.begin(), pending_.end(), modifier);
    if (it != pending_.end()) pending_.erase(it);
    modifier->SetParent(nullptr);
    return;
  }
  current_ = nullptr;
  modifier->SetParent(nullptr);
  StartNext();
  if (!current_) FinishQueue();
}

void ModifierQueue::FinishQueue() {
  Finish();
  RemoveAndDeleteModifier(this);
}

}  // namespace zs
