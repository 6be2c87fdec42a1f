/*
 * Keeps a script's commands in a deque and runs them front first. The constructor builds them from
 * the child elements of the XML at the id through the keyword factory. Run and Skip execute the
 * front command and delete each one as it completes. The script owns every command in the deque,
 * including ones added later.
 */
#include "framework/scripts/Script.h"

#include <memory>

#include "framework/resources/XmlData.h"
#include "framework/scripts/ScriptCommand.h"
#include "framework/scripts/ScriptCommandFactory.h"
#include "framework/scripts/ScriptManager.h"

namespace zs {

Script::Script(const std::wstring& id, ScriptManager* manager) : manager_(manager), id_(id) {
  if (id.empty()) return;
  XmlData xml;
  if (!xml.LoadFromId(id)) return;
  // Children whose tag has no registered creator are dropped; the rest keep document order.
  for (std::unique_ptr<XmlData> child(xml.CreateFromFirstChild(std::wstring())); child;
       child.reset(xml.CreateFromNextChild())) {
    const std::wstring keyword = child->GetTagName();
    ScriptCommand* command = CreateScriptCommand(keyword);
    if (!command) continue;
    command->SetScript(this);
    command->SetKeyword(keyword);
    command->ReadXml(child.get());
    commands_.push_back(command);
  }
}

Script::~Script() {
  for (ScriptCommand* command : commands_) delete command;
}

bool Script::HandleEvent(Event& event) { return !commands_.empty() && commands_.front()->HandleEvent(event); }

bool Script::Run() {
  // A command that stops every script ends this run too: the script is about to go.
  while (!commands_.empty() && !(manager_ && manager_->IsStopping())) {
    // An unfinished command stays at the front for the next Run. Example: if the second of three
    // returns false, the first is deleted, Run returns false and two remain.
    if (!commands_.front()->Execute()) return false;
    DropFirst();
  }
  return commands_.empty();
}

void Script::Skip() {
  while (!commands_.empty()) {
    ScriptCommand* first = commands_.front();
    if (!first->IsSkippable() || !first->Execute()) return;
    DropFirst();
  }
}

void Script::AddCommand(ScriptCommand* command) {
  if (!command) return;
  command->SetScript(this);
  commands_.push_back(command);
}

void Script::DropFirst() {
  ScriptCommand* first = commands_.front();
  commands_.pop_front();
  delete first;
}

}  // namespace zs
