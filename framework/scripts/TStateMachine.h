// An item that runs a numbered sequence of states: a request names a state (now or after a
// delay on the item clock) and the machine enters it at its next update through DoState. Any
// cue advances it by one state; when it finishes it cues its target and deletes or detaches
// itself. GotoState without delay may come from any thread; states are entered on the main one.
#pragma once

#include <atomic>
#include <climits>
#include <cstdint>
#include <string>

#include "framework/Item.h"
#include "framework/RootItem.h"
#include "framework/TypeIds.h"
#include "shell/system/DebugStream.h"
#include "shell/system/TextConvert.h"

namespace zs {

// Registers may hold item pointers.
static_assert(sizeof(intptr_t) >= sizeof(void*), "registers must hold pointers");

template <typename T>
class TStateMachine : public T {
 public:
  static constexpr int32_t kRegisterCount = 10;

  TStateMachine() : T(L"StateMachine") {}
  TStateMachine(const TStateMachine&) = delete;

  bool IsKindOf(int32_t typeId) const override { return typeId == kTypeStateMachine || T::IsKindOf(typeId); }

  virtual bool GetAutoDelete() const { return autoDelete_; }
  // An index outside 0..9 reads 0.
  virtual intptr_t GetRegister(int32_t index) const { return ValidRegister(index) ? registers_[index] : 0; }
  virtual int32_t GetState() const { return currentState_.load(); }
  virtual int32_t GetDelayedState() const { return delayedState_; }
  virtual int32_t GetCueData() const { return cueData_; }
  virtual void SetAutoDelete(bool autoDelete) { autoDelete_ = autoDelete; }
  virtual void SetCueData(int32_t data) { cueData_ = data; }
  virtual void SetRegister(int32_t index, intptr_t value) {
    if (ValidRegister(index)) registers_[index] = value;
  }
  virtual void CancelDelayedSwitch() { deadline_ = 0; }

  virtual int32_t GotoState(int32_t state, int32_t delay) {
    if (delay < 1) {
      if (state == -1) state = currentState_.load() + 1;
      // One atomic word: a request from a worker is never half seen nor lost, the last one wins.
      request_.store(state, std::memory_order_release);
      return state;
    }
    delayedState_ = state;
    deadline_ = ClockTicks() + delay;
    if (deadline_ == 0) deadline_ = 1;  // 0 means no delayed switch
    return deadline_;
  }

  virtual void DoState() = 0;

  virtual void FinishAndCue() {
    finished_ = true;
    const std::wstring target = this->GetCueTarget();
    if (!target.empty()) {
      RootItem* root = GetRootItem();
      Item* found = root ? root->FindItem(target) : nullptr;
      if (found) {
        found->Cue(this, 0, cueData_);
      } else {
        DebugStream() << L"Cue target not found! " << this->GetName() << L" is trying to cue " << target;
      }
    }
    if (autoDelete_) {
      delete this;
    } else {
      this->RemoveItem(true);
    }
  }

  virtual bool Restart(const std::wstring& cueTarget, int32_t state) {
    finished_ = false;
    this->SetCueTarget(cueTarget);
    currentState_.store(state);
    GotoState(0, 0);
    return true;
  }

  virtual void StartInParent(Item* parent, const std::wstring& cueTarget) {
    deadline_ = 0;
    delayedState_ = -1;
    request_.store(kNoRequest);
    currentState_.store(-1);
    finished_ = false;
    this->SetCueTarget(cueTarget);
    if (parent) parent->AddChild(this);
    GotoState(-1, 0);
  }

  void Cycle() override {
    T::Cycle();
    if (deadline_ != 0 && static_cast<int32_t>(static_cast<uint32_t>(ClockTicks()) - static_cast<uint32_t>(deadline_)) >= 0) {
      deadline_ = 0;
      GotoState(delayedState_, 0);
      delayedState_ = -1;
    }
    const int32_t next = request_.exchange(kNoRequest, std::memory_order_acq_rel);
    if (next == kNoRequest) return;
    currentState_.store(next);
    DoState();  // may delete this machine: nothing may follow
  }

  void Cue(Base*, int32_t, intptr_t) override { GotoState(-1, 0); }

  bool SetProperty(const std::wstring& name, const std::wstring& value) override {
    if (name == L"autoDelete") {
      SetAutoDelete(TextToBool(value));
    } else if (name == L"cueData") {
      SetCueData(TextToInt(value));
    } else if (name == L"state") {
      GotoState(TextToInt(value), 0);
    } else {
      return T::SetProperty(name, value);
    }
    return true;
  }

  // A machine that already finished is not finished again when it is detached afterwards, so
  // its target is cued once.
  void OnRemovedFromParent() override {
    if (!finished_) FinishAndCue();
  }

  bool HasPendingSwitch() const { return request_.load() != kNoRequest; }

 protected:
  static constexpr int32_t kNoRequest = INT_MIN;

  static bool ValidRegister(int32_t index) { return index >= 0 && index < kRegisterCount; }
  // Delayed switches run on the clock of the machine's subtree.
  int32_t ClockTicks() const { return this->GetParent() ? this->GetParent()->GetTicks() : this->GetTicks(); }

  bool autoDelete_ = true;
  int32_t cueData_ = 0;
  int32_t deadline_ = 0;
  int32_t delayedState_ = -1;
  intptr_t registers_[kRegisterCount] = {};
  std::atomic<int32_t> request_{kNoRequest};
  std::atomic<int32_t> currentState_{-1};
  bool finished_ = false;
};

}  // namespace zs
