#include <gtest/gtest.h>

#include <vector>

#include "framework/ItemRef.h"
#include "framework/TypeIds.h"
#include "framework/resources/XmlData.h"
#include "framework/scripts/StateMachineXml.h"
#include "tests/framework/ScriptFixture.h"

namespace zs::itemtest {
namespace {

using StateMachineXmlTest = ScriptTest;

// The probe hears "Cue" commands whose type is the state that sent them.
constexpr const char* kScreens = R"xml(<scripts>
  <jump name="jumper" cue="probe">
    <state name="a"><Cue target="probe" type="0"/><ChangeState nextState="c"/><Cue target="probe" type="10"/></state>
    <state name="b"><Cue target="probe" type="1"/></state>
    <state name="c"><Cue target="probe" type="2"/><ChangeState interval="1000"/></state>
    <state name="d"><Cue target="probe" type="3"/><Done cueData="77"/><Cue target="probe" type="30"/></state>
  </jump>
  <timed name="timed" autoDelete="false">
    <state><AddModifier target="$parent" type="Timer" duration="100" cue="$this"/></state>
    <state><Cue target="probe" type="5"/></state>
  </timed>
  <build name="builder">
    <init><NewItem itemType="Item" name="early" x="4"/></init>
    <state>
      <NewItem itemType="Item" name="panel" target="$parent" size="10,20" x="=(early)">
        <script><state><Cue target="probe" type="41"/></state></script>
        <script><state><Cue target="probe" type="42"/></state></script>
      </NewItem>
      <NewItem itemType="Gadget" name="broken"/>
      <Command target="panel" type="CenterInParent" y="false"/>
      <SetProperties target="panel" visible="false"/>
      <Define greeting="hello"/>
      <PostEvent type="31" code="2" data1="3" data2="4"/>
      <Wobble/>
      <RemoveItem target="early"/>
    </state>
  </build>
  <self name="selfish"><init><RunScript target="$this" script="screens.xml:self"/></init></self>
  <closer name="closer"><state><DeleteItem target="$this"/><Cue target="probe" type="61"/></state></closer>
  <deleter name="deleter"><state><DeleteItem target="deleter"/><Cue target="probe" type="60"/></state></deleter>
  <mode><resources><state><Cue target="probe" type="100"/><ChangeState/></state></resources>
    <setup><state><Cue target="probe" type="101"/><ChangeState/></state></setup>
    <open><state><Cue target="probe" type="102"/><ChangeState/></state></open>
    <close><state><Cue target="probe" type="103"/><ChangeState/></state></close>
    <shutdown><state><Cue target="probe" type="104"/><ChangeState/></state></shutdown></mode>
</scripts>)xml";

class StateMachineXmlScripts : public StateMachineXmlTest {
 protected:
  void SetUp() override {
    StateMachineXmlTest::SetUp();
    WriteFile("screens.xml", kScreens);
    probe_ = new CueProbe(L"probe");
    screen_ = new Item(L"screen");
    screen_->SetSize({200, 100});
    root_->AddChild(probe_);
    root_->AddChild(screen_);
  }
  void TearDown() override {
    delete screen_;
    delete probe_;
    StateMachineXmlTest::TearDown();
  }
  // Updates at 10 ms steps from the given time.
  void Run(uint32_t from, int frames) {
    for (int i = 0; i < frames; ++i) CycleAt(from + 10 * i);
  }

  CueProbe* probe_ = nullptr;
  Item* screen_ = nullptr;
};

TEST_F(StateMachineXmlScripts, StatesChangeStateDelayAndDone) {
  EXPECT_TRUE(screen_->RunScript(L"screens.xml:jump", L""));
  Item* machine = root_->FindItem(L"jumper");
  ASSERT_NE(machine, nullptr);
  EXPECT_EQ(machine->GetParent(), screen_);
  Run(1000, 3);
  // State "b" is never entered; the commands after ChangeState still run.
  EXPECT_EQ(probe_->kinds, (std::vector<int32_t>{0, 10, 2}));
  Run(1030, 97);  // up to 1990 ms
  EXPECT_EQ(probe_->kinds.size(), 3u);
  CycleAt(2020);
  // "Done" sets the cue data, cues the header's target and ends the state: 30 never comes.
  EXPECT_EQ(probe_->kinds, (std::vector<int32_t>{0, 10, 2, 3, 0}));
  EXPECT_EQ(probe_->data.back(), 77);
  EXPECT_EQ(root_->FindItem(L"jumper"), nullptr);
}

TEST_F(StateMachineXmlScripts, ModifierCueAdvancesTheMachine) {
  EXPECT_TRUE(screen_->RunScript(L"screens.xml:timed", L""));
  auto* machine = dynamic_cast<StateMachineXml*>(root_->FindItem(L"timed"));
  ASSERT_NE(machine, nullptr);
  EXPECT_FALSE(machine->GetAutoDelete());
  Run(1000, 3);
  EXPECT_EQ(machine->GetState(), 0);
  EXPECT_EQ(screen_->GetModifiers().size(), 1u);
  Run(1030, 12);
  EXPECT_EQ(probe_->kinds, (std::vector<int32_t>{5}));
  // Sent past its last state the machine finishes (detached, not deleted).
  machine->Cue(nullptr, 0, 0);
  Run(1200, 2);
  EXPECT_EQ(machine->GetParent(), nullptr);
  // A "state" property names a state, or else is read as a number.
  machine->SetProperty(L"state", L"1");
  EXPECT_EQ(machine->FindState(L"unnamed machine state"), 0);
  delete machine;
}

TEST_F(StateMachineXmlScripts, NewItemsNestedScriptsAndCommands) {
  EXPECT_TRUE(screen_->RunScript(L"screens.xml:build", L""));
  Item* early = screen_->FindChild(L"early");
  ASSERT_NE(early, nullptr);  // made by "init" while loading
  EXPECT_EQ(early->GetX(), 4);
  Run(1000, 3);
  Item* panel = screen_->FindChild(L"panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->GetSize(), Point(10, 20));
  EXPECT_EQ(panel->GetPosition(), Point(95, 0));  // x from "early", then centred in x only
  EXPECT_FALSE(panel->IsVisible());
  EXPECT_EQ(probe_->kinds, (std::vector<int32_t>{41, 42}));
  EXPECT_TRUE(Logged(L"unknown Item type Gadget could not be created."));
  EXPECT_TRUE(Logged(L"Wobble:unknown StateMachineXml element"));
  EXPECT_EQ(resources_->GetString(L"greeting", L""), L"hello");
  EXPECT_EQ(root_->GetPendingEventCount(), 0u);  // delivered during the update
  // "RemoveItem" took "early" out of the tree and of the screen's owned objects.
  EXPECT_EQ(screen_->FindChild(L"early"), nullptr);
  EXPECT_EQ(screen_->GetOwnedObjects().size(), 1u);
  delete early;
}

// An item "RemoveItem" takes from the parent that owned it can no longer be found by name: when
// nothing put it back and nobody deleted it, it goes with the machine instead of being lost.
TEST_F(StateMachineXmlScripts, RemovedItemsNothingPutBackGoWithTheMachine) {
  WriteFile("remove.xml", R"(<root><s name="remover" autoDelete="false">
      <state><NewItem itemType="Item" name="lost" target="$parent"/><NewItem itemType="Item" name="kept" target="$parent"/>
        <ChangeState interval="100"/></state>
      <state><RemoveItem target="lost"/><RemoveItem target="kept"/><RemoveItem target="$this"/></state></s></root>)");
  EXPECT_TRUE(screen_->RunScript(L"remove.xml:s", L""));
  Run(1000, 2);
  ItemRef<Item> lost(screen_->FindChild(L"lost")), kept(screen_->FindChild(L"kept"));
  ASSERT_TRUE(lost);
  ASSERT_TRUE(kept);
  Run(1200, 2);
  EXPECT_EQ(lost->GetParent(), nullptr);
  EXPECT_EQ(kept->GetParent(), nullptr);
  // "$this" is the machine's parent, the screen: removed from the root, never taken over.
  EXPECT_EQ(screen_->GetParent(), nullptr);
  root_->AddChild(screen_);
  auto* machine = dynamic_cast<StateMachineXml*>(screen_->FindChild(L"remover"));
  ASSERT_NE(machine, nullptr);
  // Someone puts one of them back in a tree; the other stays out.
  root_->AddChild(kept.Get());
  delete machine;
  EXPECT_FALSE(lost);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->GetParent(), root_);
  delete kept.Get();
}

// Scripts that run themselves when they start (inside themselves or beside themselves) would
// go on within one frame for ever: the chain is stopped and the frame ends.
TEST_F(StateMachineXmlScripts, ScriptsRunningThemselvesAreStopped) {
  WriteFile("loop.xml", R"(<root>
      <inside name="inside"><state><RunScript target="$this" script="loop.xml:inside"/></state></inside>
      <beside name="beside"><state><RunScript target="$parent" script="loop.xml:beside"/></state></beside></root>)");
  for (const wchar_t* script : {L"loop.xml:inside", L"loop.xml:beside"}) {
    auto* holder = new Item(L"holder");
    root_->AddChild(holder);
    EXPECT_TRUE(holder->RunScript(script, L""));
    Run(1000, 3);  // returns
    delete holder;
  }
  EXPECT_TRUE(Logged(L"RunScript: loop.xml:beside is run by a chain of scripts that does not end; stopped"));
  // A script that runs itself again in a later frame is a loop over time, and goes on.
  WriteFile("later.xml", R"(<root><again name="again"><state><ChangeState interval="10"/></state>
      <state><RunScript target="$parent" script="later.xml:again"/></state></again></root>)");
  auto* holder = new Item(L"holder");
  root_->AddChild(holder);
  EXPECT_TRUE(holder->RunScript(L"later.xml:again", L""));
  Run(2000, 200);
  EXPECT_GE(holder->GetChildren().size(), 60u);
  delete holder;
}

TEST_F(StateMachineXmlScripts, NestedMachinesAreNamedAfterTheItem) {
  WriteFile("nest.xml", R"(<root><s><state><NewItem itemType="Item" name="box">
      <script><state><ChangeState interval="5000"/></state></script>
      <script><state><ChangeState interval="5000"/></state></script></NewItem></state></s></root>)");
  EXPECT_TRUE(screen_->RunScript(L"nest.xml:s", L""));
  Run(1000, 2);
  Item* box = screen_->FindChild(L"box");
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->GetChildren().size(), 2u);
  EXPECT_EQ(box->GetChildren()[0]->GetName(), L"box:1");
  EXPECT_EQ(box->GetChildren()[1]->GetName(), L"box:2");
  EXPECT_TRUE(box->GetChildren()[0]->IsKindOf(kTypeStateMachineXml));
}

TEST_F(StateMachineXmlScripts, APopupDeletingItselfGoesAtTheEndOfTheUpdate) {
  auto* popup = new Item(L"popup");
  screen_->AddChild(popup);
  screen_->AddOwnedItem(popup);
  auto* sibling = new Item(L"sibling");  // updated after the popup, in the same child list
  screen_->AddChild(sibling);
  ItemRef<Item> popupRef = popup;
  EXPECT_TRUE(popup->RunScript(L"screens.xml:closer", L""));
  Run(1000, 3);
  EXPECT_EQ(popupRef.Get(), nullptr);
  EXPECT_EQ(root_->FindItem(L"popup"), nullptr);
  EXPECT_EQ(root_->FindItem(L"closer"), nullptr);
  EXPECT_EQ(root_->FindItem(L"sibling"), sibling);
  EXPECT_TRUE(probe_->kinds.empty());  // nothing after the DeleteItem ran
  delete sibling;
}

TEST_F(StateMachineXmlScripts, ModeScriptRunThroughItsLabels) {
  for (const wchar_t* label : {L"resources", L"setup", L"open", L"close", L"shutdown"}) {
    EXPECT_TRUE(screen_->RunScript(std::wstring(L"screens.xml:mode/") + label, L"probe"));
    Run(1000, 3);
  }
  // Each label's state cues, then the machine goes past its states and cues the run's target.
  EXPECT_EQ(probe_->kinds, (std::vector<int32_t>{100, 0, 101, 0, 102, 0, 103, 0, 104, 0}));
  EXPECT_TRUE(screen_->GetChildren().empty());
}

TEST_F(StateMachineXmlScripts, FaultyScriptsFinishInsteadOfHangingOrCrashing) {
  // A missing label finishes at once and still cues whoever waits for it.
  EXPECT_FALSE(screen_->RunScript(L"screens.xml:nosuchlabel", L"probe"));
  EXPECT_EQ(probe_->kinds, (std::vector<int32_t>{0}));
  EXPECT_TRUE(screen_->GetChildren().empty());

  // A script that starts itself while loading stops after a bounded depth.
  EXPECT_TRUE(screen_->RunScript(L"screens.xml:self", L""));
  EXPECT_TRUE(Logged(L"scripts start each other while loading"));

  // A machine deleting itself runs nothing more of its state.
  EXPECT_TRUE(screen_->RunScript(L"screens.xml:deleter", L""));
  Run(1000, 3);
  EXPECT_EQ(root_->FindItem(L"deleter"), nullptr);
  EXPECT_EQ(probe_->kinds.size(), 1u);

  // A register whose item is gone names nothing.
  auto* machine = new StateMachineXml();
  machine->SetAutoDelete(false);
  screen_->AddChild(machine);
  auto* gone = new Item(L"gone");
  machine->SetRegister(0, reinterpret_cast<intptr_t>(gone));
  delete gone;
  XmlData command;
  ASSERT_TRUE(command.ParseNarrow("<SetProperties target='$item0' x='5'/>", L""));
  EXPECT_EQ(machine->GetTargetItem(&command, L"target", nullptr), nullptr);
  EXPECT_TRUE(Logged(L"no longer in the tree"));
  // A register holding an item in the tree names it; "$item10" is an ordinary name.
  machine->SetRegister(0, reinterpret_cast<intptr_t>(probe_));
  EXPECT_EQ(machine->GetTargetItem(&command, L"target", nullptr), probe_);
  ASSERT_TRUE(command.ParseNarrow("<SetProperties target='$item10'/>", L""));
  EXPECT_EQ(machine->GetTargetItem(&command, L"target", screen_), screen_);
  screen_->RemoveChild(machine);
  delete machine;
}

}  // namespace
}  // namespace zs::itemtest
