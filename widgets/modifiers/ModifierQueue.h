// Runs a list of modifiers on its owner one after another; when the last one is done it cues its
// target and ends itself.
#pragma once

#include <deque>

#include "framework/modifiers/Modifier.h"

namespace zs {

class ModifierQueue : public Modifier {
 public:
  ModifierQueue() = default;
  // Deletes the modifiers still waiting and the one running.
  ~ModifierQueue() override;

  // A queue takes modifiers only through its own list: this does nothing, and the modifier and
  // its curve stay the caller's.
  void AddModifier(Modifier* modifier, TimeShift* timeShift) override;
  void Cycle() override;
  // Called by the running modifier as it ends: the next one starts, or the queue ends.
  void RemoveModifier(Modifier* modifier) override;
  void Start() override;

  // Appends to the waiting list; the queue owns it from now on.
  void AddModifier(Modifier* modifier);

  Modifier* GetCurrent() const { return current_; }
  size_t GetPendingCount() const { return pending_.size(); }

 private:
  void StartNext();
  // Cues, takes the queue off its owner and deletes it; the caller returns at once.
  void FinishQueue();

  std::deque<Modifier*> pending_;
  Modifier* current_ = nullptr;
};

}  // namespace zs
