/*
 * Owns two lists of scripts: pending_ collects new ones, and running_ is what Cycle steps.
 * StartPending moves the pending scripts to the end of running_ before each cycle, skip or save.
 * Stop and skip requests made while busy_ is set, inside a run or an event dispatch, are only
 * flagged. They are carried out once the loop ends, so no script is deleted while one of its
 * commands executes. Saving writes each running script's id and remaining commands as XML.
 */
#include "framework/scripts/ScriptManager.h"

#include <atomic>
#include <list>
#include <memory>

#include <tinyxml.h>

#include "framework/TypeIds.h"
#include "framework/clocks/ClockHandler.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/XmlData.h"
#include "framework/scripts/Script.h"
#include "framework/scripts/ScriptCommand.h"
#include "shell/files/FileSystem.h"
#include "shell/system/TextConvert.h"

namespace zs {

namespace {
// Numbers the saved scripts across every save of the process.
std::atomic<int> gSavedScriptCounter{0};
}  // namespace

ScriptManager::ScriptManager() : Item(L"ScriptManager") {
  priority_ = 1000000;
  enabled_ = false;
  Item::OnStateChanged();
}

ScriptManager::~ScriptManager() {
  busy_ = false;
  DeleteRunning();
  // Queued scripts are owned here too.
  for (Script* script : pending_) delete script;
  pending_.clear();
}

bool ScriptManager::IsClockPaused() const {
  // Walks up from this item through its parents. The nearest clock handler decides, so a paused
  // clock further up is not consulted once a nearer one is found.
  for (const Item* it = this; it; it = it->GetParent()) {
    if (const auto* clock = dynamic_cast<const ClockHandler*>(it->GetHandler(kTypeClockHandler))) {
      return clock->GetPauseCount() > 0;
    }
  }
  return false;
}

void ScriptManager::StartPending() {
  running_.insert(running_.end(), pending_.begin(), pending_.end());
  pending_.clear();
}

void ScriptManager::Cycle() {
  if (!IsEnabled() || IsClockPaused()) return;
  StartPending();
  busy_ = true;
  // The index advances only when a script stays, since erasing at i shifts the next script into i.
  // Example: with [A,B,C] where A completes, A is erased and deleted, B moves to index 0 and runs
  // next. A requested stop ends the loop at once.
  for (size_t i = 0; i < running_.size() && !stopRequested_;) {
    Script* script = running_[i];
    if (script->Run()) {
      running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(i));
      delete script;
    } else {
      ++i;
    }
  }
  busy_ = false;
  // Deferred requests are applied only after busy_ is cleared, so DeleteRunning and SkipAll act
  // directly instead of flagging again.
  if (stopRequested_) DeleteRunning();
  if (skipRequested_) SkipAll();
  Item::Cycle();
}

bool ScriptManager::HandleEvent(Event& event) {
  busy_ = true;
  bool used = false;
  // The first script whose current command uses the event ends the dispatch, and later scripts do
  // not see it.
  for (size_t i = 0; i < running_.size() && !used && !stopRequested_; ++i) used = running_[i]->HandleEvent(event);
  busy_ = false;
  if (stopRequested_) DeleteRunning();
  if (skipRequested_) SkipAll();
  return used;
}

void ScriptManager::RunScript(const std::wstring& id) { pending_.push_back(new Script(id, this)); }

void ScriptManager::RunScripts(const std::vector<std::wstring>& ids) {
  for (const std::wstring& id : ids) RunScript(id);
}

void ScriptManager::LoadScripts(const std::wstring& id) {
  StopAll();
  XmlData xml;
  if (!xml.LoadFromId(id)) return;
  for (std::unique_ptr<XmlData> child(xml.CreateFromFirstChild(std::wstring())); child;
       child.reset(xml.CreateFromNextChild())) {
    RunScript(id + L":" + child->GetTagName());
  }
}

void ScriptManager::AddCommand(ScriptCommand* command) {
  if (!command) return;
  // An empty id loads no commands, so this gives an empty script to carry the added commands.
  if (pending_.empty()) pending_.push_back(new Script(std::wstring(), this));
  pending_.front()->AddCommand(command);
}

void ScriptManager::StopAll() {
  if (busy_) {
    stopRequested_ = true;
    return;
  }
  DeleteRunning();
}

void ScriptManager::DeleteRunning() {
  std::vector<Script*> doomed;
  // running_ is emptied before the deletes, so the member never holds deleted pointers.
  doomed.swap(running_);
  for (Script* script : doomed) delete script;
  stopRequested_ = false;
}

void ScriptManager::SkipAll() {
  if (busy_) {
    skipRequested_ = true;
    return;
  }
  skipRequested_ = false;
  // Pending scripts are started first, so they are skipped too.
  StartPending();
  busy_ = true;
  for (Script* script : running_) script->Skip();
  busy_ = false;
  if (stopRequested_) DeleteRunning();
}

bool ScriptManager::SaveScripts(const std::wstring& fileName) {
  StartPending();
  TiXmlDocument document;
  TiXmlNode* root = document.InsertEndChild(TiXmlElement("root"));
  for (Script* script : running_) {
    // The counter keeps counting across saves. Example: after a save of two scripts, a second save
    // of two writes script2 and script3.
    TiXmlElement element("script" + std::to_string(gSavedScriptCounter++));
    element.SetAttribute("name", WideToNarrow(script->GetId()));
    TiXmlNode* added = root->InsertEndChild(element);
    for (ScriptCommand* command : script->GetCommands()) command->ToXml(added);
  }
  if (document.Error()) return false;
  TiXmlPrinter printer;
  printer.SetIndent("\t");
  document.Accept(&printer);
  FileSystem* files = FileSystem::GetDefault();
  std::unique_ptr<FileImpl> file;
  if (!files || !files->OpenForWriting(file, fileName, false, false) || !file) return false;
  const std::string text = printer.Str();
  // Succeeds only when both the write and the commit succeed.
  return file->Write(text.data(), text.size()) && file->Commit();
}

}  // namespace zs
