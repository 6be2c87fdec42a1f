#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "framework/scripts/StateMachine.h"
#include "tests/framework/ScriptFixture.h"

namespace zs::itemtest {
namespace {

using StateMachineTest = ScriptTest;

// Records the states it enters; finishes when it enters the finish state.
class RecordingMachine : public StateMachine {
 public:
  explicit RecordingMachine(const std::wstring& name, int32_t finishState = -2) : finishState_(finishState) {
    SetName(name);
    SetAutoDelete(false);
  }
  void DoState() override {
    entered.push_back(GetState());
    if (GetState() == finishState_) FinishAndCue();
  }
  std::vector<int32_t> entered;

 private:
  int32_t finishState_;
};

TEST_F(StateMachineTest, RequestsAreEnteredAtTheNextUpdate) {
  RecordingMachine m(L"requests");
  root_->AddChild(&m);
  EXPECT_TRUE(m.SetProperty(L"state", L"3"));
  EXPECT_EQ(m.GetState(), -1);
  CycleAt(1000);
  EXPECT_EQ(m.entered, (std::vector<int32_t>{3}));
  m.GotoState(4, 0);
  CycleAt(1010);
  m.GotoState(-1, 0);
  CycleAt(1020);
  EXPECT_EQ(m.GetState(), 5);
  // Two requests before one update: only the last is entered.
  m.GotoState(8, 0);
  m.GotoState(2, 0);
  CycleAt(1030);
  EXPECT_EQ(m.entered, (std::vector<int32_t>{3, 4, 5, 2}));
  // A cue from anyone advances exactly one state, however many arrive before the update.
  Item sender(L"sender");
  m.Cue(&sender, 7, 99);
  m.Cue(nullptr, 0, 0);
  CycleAt(1040);
  EXPECT_EQ(m.entered.back(), 3);
  CycleAt(1050);
  EXPECT_EQ(m.entered.size(), 5u);
  // Registers outside 0..9 are neither written nor read.
  m.SetRegister(10, 5);
  m.SetRegister(-1, 5);
  m.SetRegister(9, 6);
  EXPECT_EQ(m.GetRegister(10), 0);
  EXPECT_EQ(m.GetRegister(9), 6);
  root_->RemoveItem(false);
}

TEST_F(StateMachineTest, DelayedSwitches) {
  RecordingMachine m(L"delayed");
  root_->AddChild(&m);
  m.GotoState(2, 0);
  CycleAt(1000);
  // Cancelled before it fires: never entered.
  m.GotoState(7, 500);
  CycleAt(1200);
  m.CancelDelayedSwitch();
  CycleAt(1600);
  EXPECT_EQ(m.entered, (std::vector<int32_t>{2}));
  // A delayed "next" is the state after the one current when it fires.
  m.GotoState(-1, 1000);
  m.GotoState(5, 0);
  CycleAt(1700);
  CycleAt(2599);
  EXPECT_EQ(m.entered, (std::vector<int32_t>{2, 5}));
  CycleAt(2600);
  EXPECT_EQ(m.entered, (std::vector<int32_t>{2, 5, 6}));
  EXPECT_EQ(m.GetDelayedState(), -1);
  root_->RemoveItem(false);
}

TEST_F(StateMachineTest, GotoStateFromAWorkerTakesEffectOnTheNextMainThreadUpdate) {
  RecordingMachine m(L"worker");
  root_->AddChild(&m);
  m.GotoState(0, 0);
  CycleAt(1000);
  std::thread worker([&m] {
    for (int i = 0; i < 1000; ++i) m.GotoState(-1, 0);  // all ask for state 1
    m.GotoState(4, 0);
  });
  worker.join();
  EXPECT_EQ(m.GetState(), 0);
  EXPECT_TRUE(m.HasPendingSwitch());
  CycleAt(1010);
  EXPECT_EQ(m.entered, (std::vector<int32_t>{0, 4}));

  // Requests racing with updates are each entered once or replaced, never lost at the end.
  std::atomic<bool> done{false};
  std::thread racer([&] {
    for (int i = 0; i < 2000; ++i) m.GotoState(100 + i, 0);
    done = true;
  });
  uint32_t t = 1020;
  while (!done) CycleAt(t++);
  racer.join();
  CycleAt(t++);
  EXPECT_EQ(m.GetState(), 2099);
  for (size_t i = 3; i < m.entered.size(); ++i) EXPECT_GT(m.entered[i], m.entered[i - 1]);
  root_->RemoveItem(false);
}

TEST_F(StateMachineTest, FinishingCuesOnceAndDeletesOrDetaches) {
  CueProbe probe(L"flowProbe");
  root_->AddChild(&probe);
  RecordingMachine detached(L"detached", 1);
  detached.StartInParent(root_, L"flowProbe");
  detached.SetCueData(42);
  CycleAt(1000);
  detached.Cue(nullptr, 0, 0);
  CycleAt(1010);
  // Detached once, cued once (the removal that follows the finish does not cue again).
  EXPECT_EQ(detached.GetParent(), nullptr);
  ASSERT_EQ(probe.kinds.size(), 1u);
  EXPECT_EQ(probe.data[0], 42);
  EXPECT_EQ(probe.senders[0], &detached);

  // Removal from the parent finishes a running machine, and deletes it when it auto-deletes.
  auto* owned = new RecordingMachine(L"autoDeleting");
  owned->SetAutoDelete(true);
  owned->StartInParent(root_, L"lostTarget");
  CycleAt(1020);
  root_->RemoveChild(owned);  // ASan reports it if the machine is not deleted exactly once
  EXPECT_TRUE(Logged(L"Cue target not found! autoDeleting is trying to cue lostTarget"));

  // An empty cue target cues nobody and logs nothing.
  RecordingMachine quiet(L"quiet", 0);
  quiet.StartInParent(root_, L"");
  CycleAt(1030);
  EXPECT_EQ(quiet.GetParent(), nullptr);
  EXPECT_FALSE(Logged(L"quiet is trying"));
  EXPECT_EQ(probe.kinds.size(), 1u);

  // Restart makes a state current and enters state 0 next.
  EXPECT_TRUE(quiet.Restart(L"flowProbe", 6));
  EXPECT_EQ(quiet.GetState(), 6);
  root_->AddChild(&quiet);
  CycleAt(1040);
  EXPECT_EQ(probe.kinds.size(), 2u);
  root_->RemoveItem(false);
}

}  // namespace
}  // namespace zs::itemtest
