#include "framework/scripts/StateMachineXml.h"

#include <algorithm>
#include <cwctype>

#include "framework/ItemFactory.h"
#include "framework/ItemRef.h"
#include "framework/RootItem.h"
#include "framework/TypeIds.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/XmlData.h"
#include "shell/system/Clock.h"
#include "shell/system/DebugStream.h"

namespace zs {

namespace {

// A script starts its first state in the frame it is run, and a machine added to the tree
// during a frame's update still runs in that frame: a script that runs itself (on itself, on
// its parent, or around a circle) would go on without end. Scripts run by scripts within one
// frame are counted; a chain longer than any screen needs is taken for such a loop.
constexpr int kMaxScriptChain = 64;
// The chain the next machine made belongs to, set while a "RunScript" command starts it.
thread_local int gStartingChain = 0;

// Scripts that start scripts while they load (an "init" or a nested script running its own
// script again) would recurse without end; deeper than this is taken for such a loop.
constexpr int kMaxLoadDepth = 32;
thread_local int gLoadDepth = 0;

// Compares pointers only, so a stale pointer is never followed.
bool TreeHolds(const Item* node, const Item* target) {
  if (node == target) return true;
  for (const Item* child : node->GetChildren()) {
    if (TreeHolds(child, target)) return true;
  }
  return false;
}

std::wstring Text(XmlData* xml) { return xml ? xml->ToText() : std::wstring(); }

int Int(XmlData* xml, const wchar_t* name, int defaultValue) {
  int value = defaultValue;
  xml->GetInt(name, value, defaultValue);
  return value;
}

std::wstring String(XmlData* xml, const wchar_t* name) {
  std::wstring value;
  xml->GetString(name, value, std::wstring());
  return value;
}

// Calls f for a private copy of each child element, in document order.
template <typename F>
void ForEachChild(XmlData* parent, F f) {
  std::unique_ptr<XmlData> walker(parent->CreateFromPath(std::wstring()));
  if (!walker) return;
  for (std::unique_ptr<XmlData> child(walker->CreateFromFirstChild(std::wstring())); child;
       child.reset(walker->CreateFromNextChild())) {
    if (!f(child.get())) return;
  }
}

}  // namespace

StateMachineXml::StateMachineXml() : chain_(gStartingChain), startTime_(GetTimeMs()) { SetName(L"StateMachineXml"); }

StateMachineXml::StateMachineXml(const std::wstring& scriptId)
    : scriptId_(scriptId), chain_(gStartingChain), startTime_(GetTimeMs()) {
  SetName(L"StateMachineXml");
}

StateMachineXml::~StateMachineXml() {
  for (XmlData* state : states_) delete state;
  // Removed items that nothing put back and nobody deleted would be lost for good.
  for (const std::weak_ptr<const Life>& life : removed_) {
    const auto alive = life.lock();
    if (alive && alive->item && alive->item->GetParent() == nullptr) delete alive->item;
  }
  if (GetVerbose() > 0) DebugStream() << L"StateMachineXml " << GetName() << L" destroyed.";
}

bool StateMachineXml::IsKindOf(int32_t typeId) const {
  return typeId == kTypeStateMachineXml || StateMachine::IsKindOf(typeId);
}

void StateMachineXml::DoState() {
  const int32_t state = GetState();
  if (state < 0 || static_cast<size_t>(state) >= states_.size() || !states_[state]) {
    FinishAndCue();
    return;
  }
  RunState(states_[state]);
}

void StateMachineXml::StartInParent(Item* parent, const std::wstring& cueTarget) { RunById(scriptId_, parent, cueTarget); }

bool StateMachineXml::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name == L"state") {
    const int32_t index = FindState(value);
    if (index >= 0) {
      GotoState(index, 0);
      return true;
    }
  }
  return StateMachine::SetProperty(name, value);
}

Item* StateMachineXml::GetTargetItem(XmlData* xml, const std::wstring& attribute, Item* defaultItem) {
  std::wstring name;
  if (!xml || !xml->GetString(attribute, name, std::wstring())) return defaultItem;
  if (name == L"$this") return this;
  if (name == L"$parent") return GetParent();
  if (name.size() == 6 && name.compare(0, 5, L"$item") == 0 && std::iswdigit(name[5])) {
    return RegisterItem(name[5] - L'0');
  }
  Item* found = nullptr;
  if (Item* parent = GetParent()) {
    found = parent->LookupItem(name);
  } else if (RootItem* root = GetRootItem()) {
    found = root->FindItem(name);
  }
  return found ? found : defaultItem;
}

int32_t StateMachineXml::FindState(const std::wstring& name) const {
  for (size_t i = 0; i < states_.size(); ++i) {
    if (states_[i] && states_[i]->GetName() == name) return static_cast<int32_t>(i);
  }
  return -1;
}

void StateMachineXml::SetScriptId(const std::wstring& id) { scriptId_ = id; }

void StateMachineXml::RunState(XmlData* state) {
  if (!state) return;
  const ItemRef<StateMachineXml> alive = this;  // reads null once a command deleted the machine
  Item* parent = GetParent();
  const std::wstring parentName = parent ? parent->GetName() : std::wstring();
  if (GetVerbose() > 2) {
    DebugStream log;
    log << L"STARTED " << GetName() << L" DoState ";
    if (GetVerbose() > 3) log << L"\n" << state->ToText() << L"\n";
    log << L" (parent " << parentName << L")";
  }
  ForEachChild(state, [&](XmlData* command) {
    if (GetVerbose() > 10) DebugStream() << command->ToText();
    RunCommand(command);
    return alive && !deleteQueued_;
  });
  if (!alive) return;
  if (GetVerbose() > 2) {
    DebugStream() << L"FINISHED " << GetName() << L" DoState " << L" (parent " << parentName << L")";
  }
}

void StateMachineXml::RunCommand(XmlData* command) {
  const std::wstring tag = command->GetTagName();
  if (tag == L"ChangeState") {
    ChangeState(command);
  } else if (tag == L"AddModifier") {
    AddModifier(command);
  } else if (tag == L"Command") {
    Host()->RunCommandFromXml(command, GetTargetItem(command, L"target", RegisterItem(0)));
  } else if (tag == L"Cue") {
    SendCue(command);
  } else if (tag == L"DeleteItem") {
    DeleteItem(command);
  } else if (tag == L"RemoveItem") {
    RemoveItemCommand(command);
  } else if (tag == L"Done") {
    Done(command);
  } else if (tag == L"NewItem") {
    NewItem(command);
  } else if (tag == L"AddItem") {
    AddItem(command);
  } else if (tag == L"PostEvent") {
    PostEvent(command);
  } else if (tag == L"RunScript") {
    RunScriptCommand(command);
  } else if (tag == L"SetProperties") {
    Host()->SetProperties(command, GetTargetItem(command, L"target", RegisterItem(0)));
  } else if (tag == L"Define") {
    if (ResourceManager* resources = GetResourceManager()) resources->DefineStrings(command);
  } else {
    DebugStream() << tag << L":unknown StateMachineXml element";
    DebugStream() << L"DUMP: " << Text(command);
  }
}

void StateMachineXml::ChangeState(XmlData* command) {
  const std::wstring next = String(command, L"nextState");
  GotoState(next.empty() ? -1 : FindState(next), Int(command, L"interval", 0));
}

void StateMachineXml::AddModifier(XmlData* command) {
  Item* target = GetTargetItem(command, L"target", RegisterItem(0));
  Item* cue = GetTargetItem(command, L"cue", nullptr);
  Host()->AddModifierFromXml(command, target, cue ? cue->GetName() : std::wstring());
}

void StateMachineXml::SendCue(XmlData* command) {
  Item* byCueTarget = nullptr;
  if (!GetCueTarget().empty()) {
    if (RootItem* root = GetRootItem()) byCueTarget = root->FindItem(GetCueTarget());
  }
  Item* target = GetTargetItem(command, L"target", byCueTarget);
  if (!target) {
    DebugStream() << L"Cue target not found! " << GetName() << L" is trying to cue " << String(command, L"target");
    return;
  }
  target->Cue(this, Int(command, L"type", 0), Int(command, L"data", 0));
}

void StateMachineXml::DeleteItem(XmlData* command) {
  Item* target = Host()->GetTargetItem(command, L"target", nullptr);
  if (!target) return;
  if (target == GetRootItem()) {
    DebugStream() << L"DeleteItem refused for the root item: " << Text(command);
    return;
  }
  if (target == this || HasAncestor(target)) {
    // This machine's update runs inside the target's (or is the target's): deleting it now
    // would pull the tree out from under the running updates. The root deletes it after this
    // update, and nothing more of this state runs.
    RootItem* root = GetRootItem();
    if (!root) {
      DebugStream() << L"DeleteItem of " << target->GetName() << L" left alone: no root to delete it later";
      return;
    }
    root->QueueDelete(target);
    deleteQueued_ = true;
    return;
  }
  // The destructor releases the item from its parent's owned objects and detaches it.
  delete target;
}

void StateMachineXml::RemoveItemCommand(XmlData* command) {
  Item* target = Host()->GetTargetItem(command, L"target", nullptr);
  if (!target) return;
  if (Item* parent = target->GetParent()) {
    const bool owned = parent->ReleaseOwnedItem(target);
    parent->RemoveChild(target);
    // A removed item is found by name no more: what its parent owned is deleted with the machine
    // unless something puts it back in a tree first. Never the machine itself or an item above
    // it, which would then delete the machine.
    bool above = false;
    for (Item* item = this; item != nullptr && !above; item = item->GetParent()) above = item == target;
    if (owned && !above) removed_.push_back(target->GetLife());
  }
}

void StateMachineXml::Done(XmlData* command) {
  Host()->SetProperties(command, this);
  FinishAndCue();
}

void StateMachineXml::NewItem(XmlData* command) {
  const std::wstring name = String(command, L"name");
  ItemFactory* factory = GetItemFactory();
  Item* item = factory ? factory->Create(command) : nullptr;
  if (!item) {
    DebugStream() << L"DUMP: " << Text(command);
    return;
  }
  Item* destination = GetTargetItem(command, L"target", GetParent());
  if (!destination) {
    DebugStream() << L"DUMP: " << Text(command);
    delete item;
    return;
  }
  destination->AddChild(item);
  destination->AddOwnedItem(item);
  item->SetName(name);
  destination->SetProperties(command, item);
  int n = 0;
  ForEachChild(command, [&](XmlData* script) {
    auto* nested = new StateMachineXml();
    nested->SetName(item->GetName() + L":" + std::to_wstring(++n));
    nested->SetAutoDelete(true);
    if (GetVerbose() > 0) DebugStream() << L"running nested \"" << nested->GetName() << L"\"";
    nested->Run(script, item, std::wstring());
    return true;
  });
}

// The item comes from "target"; its new parent from "destination" (default the machine's
// parent), so that one attribute never names both and an item never becomes its own child.
void StateMachineXml::AddItem(XmlData* command) {
  Item* item = Host()->GetTargetItem(command, L"target", nullptr);
  if (!item) {
    DebugStream() << L"Could not find item to add.";
    return;
  }
  Item* destination = GetTargetItem(command, L"destination", GetParent());
  if (!destination) return;
  destination->AddChild(item);
  // An item this machine removed from an owning parent belongs to its new parent.
  const auto removed = std::find_if(removed_.begin(), removed_.end(), [item](const std::weak_ptr<const Life>& life) {
    const auto alive = life.lock();
    return alive && alive->item == item;
  });
  if (removed != removed_.end()) {
    removed_.erase(removed);
    destination->AddOwnedItem(item);
  }
  const std::wstring name = String(command, L"name");
  if (!name.empty()) item->SetName(name);
  destination->SetProperties(command, item);
}

void StateMachineXml::PostEvent(XmlData* command) {
  RootItem* root = GetRootItem();
  if (!root) return;
  root->PostEvent(Int(command, L"type", 24), Int(command, L"code", 0), Int(command, L"data1", 0),
                  Int(command, L"data2", 0));
}

void StateMachineXml::RunScriptCommand(XmlData* command) {
  const std::wstring script = String(command, L"script");
  if (script.empty()) {
    DebugStream() << L"DUMP: " << Text(command);
    return;
  }
  Item* target = GetTargetItem(command, L"target", GetParent());
  if (!target) {
    DebugStream() << L"RunScript: no target for " << script;
    return;
  }
  Item* cue = GetTargetItem(command, L"cue", nullptr);
  const int chain = startTime_ == GetTimeMs() ? chain_ + 1 : 1;
  if (chain > kMaxScriptChain) {
    DebugStream() << L"RunScript: " << script << L" is run by a chain of scripts that does not end; stopped";
    return;
  }
  gStartingChain = chain;
  target->RunScript(script, cue ? cue->GetName() : std::wstring());
  gStartingChain = 0;
}

Item* StateMachineXml::Host() {
  Item* parent = GetParent();
  return parent ? parent : this;
}

Item* StateMachineXml::RegisterItem(int32_t index) {
  auto* item = reinterpret_cast<Item*>(GetRegister(index));
  if (!item) return nullptr;
  const RootItem* root = GetRootItem();
  if ((root && TreeHolds(root, item)) || TreeHolds(this, item)) return item;
  // The item was deleted or taken out of the tree since it was stored.
  DebugStream() << GetName() << L": the item of register " << index << L" is no longer in the tree";
  return nullptr;
}

bool StateMachineXml::Run(XmlData* script, Item* owner, const std::wstring& cue) {
  if (!script) {
    FinishMissing(cue);
    return false;
  }
  if (gLoadDepth >= kMaxLoadDepth) {
    DebugStream() << L"script " << GetName() << L" not run: scripts start each other while loading";
    FinishMissing(cue);
    return false;
  }
  const ItemRef<StateMachineXml> alive = this;  // reads null once a command deleted the machine
  ReadScriptHeader(script);
  AttachToParent(owner);
  ++gLoadDepth;
  LoadStates(script);
  --gLoadDepth;
  if (!alive) return true;  // an "init" finished it
  StateMachine::StartInParent(GetParent(), cue.empty() ? headerCue_ : cue);
  return true;
}

bool StateMachineXml::RunById(const std::wstring& id, Item* owner, const std::wstring& cue) {
  ResourceManager* resources = GetResourceManager();
  XmlData* script = resources && !id.empty() ? resources->GetXml(id) : nullptr;
  if (!script) {
    // The manager has logged the missing file; finishing lets whoever waits for the cue go on.
    DebugStream() << L"script " << id << L" not found";
    FinishMissing(cue);
    return false;
  }
  return Run(script, owner, cue);
}

void StateMachineXml::FinishMissing(const std::wstring& cue) {
  if (!cue.empty()) SetCueTarget(cue);
  FinishAndCue();
}

void StateMachineXml::AttachToParent(Item* owner) {
  if (owner) {
    owner->AddChild(this);
    return;
  }
  RootItem* root = GetRootItem();
  if (!root) return;
  Item* parent = parentName_.empty() ? nullptr : root->FindItem(parentName_);
  (parent ? parent : root)->AddChild(this);
}

void StateMachineXml::ReadScriptHeader(XmlData* script) {
  script->GetString(L"parent", parentName_, std::wstring());
  script->GetString(L"cue", headerCue_, std::wstring());
  std::wstring name;
  if (script->GetString(L"name", name, std::wstring())) SetName(name);
}

bool StateMachineXml::LoadStates(XmlData* script) {
  const ItemRef<StateMachineXml> alive = this;  // reads null once a command deleted the machine
  Host()->SetProperties(script, this);
  for (XmlData* state : states_) delete state;
  states_.clear();
  ForEachChild(script, [&](XmlData* child) {
    const std::wstring tag = child->GetTagName();
    if (tag == L"state") {
      XmlData* state = child->CreateFromPath(std::wstring());
      std::wstring name;
      child->GetString(L"name", name, L"unnamed machine state");
      state->SetName(name);
      states_.push_back(state);
    } else if (tag == L"init") {
      std::wstring name;
      child->GetString(L"name", name, L"StateMachine init state");
      child->SetName(name);
      RunState(child);
    }
    return static_cast<bool>(alive);
  });
  return true;
}

}  // namespace zs
