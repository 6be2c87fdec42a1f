// The screen-scripting language: a state machine whose states are XML elements. Entering a state
// runs its commands (create, add, remove or delete items, start modifiers, send commands, cues
// and events, set properties, define strings, run nested scripts, change state, finish) in
// document order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/scripts/StateMachine.h"

namespace zs {

class XmlData;

class StateMachineXml : public StateMachine {
 public:
  StateMachineXml();
  explicit StateMachineXml(const std::wstring& scriptId);
  ~StateMachineXml() override;
  // The item's own AddModifier stays callable beside the script command of that name.
  using StateMachine::AddModifier;

  bool IsKindOf(int32_t typeId) const override;
  void DoState() override;
  void StartInParent(Item* parent, const std::wstring& cueTarget) override;
  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  Item* GetTargetItem(XmlData* xml, const std::wstring& attribute, Item* defaultItem) override;

  virtual int32_t FindState(const std::wstring& name) const;
  virtual void SetScriptId(const std::wstring& id);
  virtual void RunState(XmlData* state);
  // False when the script cannot run; the machine has then finished (and may be deleted).
  virtual bool Run(XmlData* script, Item* owner, const std::wstring& cue);
  virtual bool RunById(const std::wstring& id, Item* owner, const std::wstring& cue);
  virtual void AttachToParent(Item* owner);
  virtual void ReadScriptHeader(XmlData* script);
  virtual bool LoadStates(XmlData* script);

  size_t GetStateCount() const { return states_.size(); }

 private:
  // Runs one command element; the machine may be gone afterwards.
  void RunCommand(XmlData* command);
  void ChangeState(XmlData* command);
  void AddModifier(XmlData* command);
  void SendCue(XmlData* command);
  void DeleteItem(XmlData* command);
  void RemoveItemCommand(XmlData* command);
  void Done(XmlData* command);
  void NewItem(XmlData* command);
  void AddItem(XmlData* command);
  void PostEvent(XmlData* command);
  void RunScriptCommand(XmlData* command);
  // Where the machine's item-level helpers run: its parent, or itself while it has none.
  Item* Host();
  // The item a register holds, when it is still in the tree.
  Item* RegisterItem(int32_t index);
  void FinishMissing(const std::wstring& cue);

  std::wstring parentName_;
  std::wstring headerCue_;
  std::wstring scriptId_;
  std::vector<XmlData*> states_;
  // Items "RemoveItem" took from a parent that owned them; deleted with the machine when still
  // out of every tree.
  std::vector<std::weak_ptr<const Life>> removed_;
  // How many scripts ran one another, within the frame this machine started in, to start it.
  int chain_ = 0;
  uint32_t startTime_ = 0;
  bool deleteQueued_ = false;  // this machine or an ancestor awaits deletion: run nothing more
};

}  // namespace zs
