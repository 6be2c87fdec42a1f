// Runs command scripts side by side, one step per frame: scripts queued now start at the next
// update, input reaches each running script's current command, and skippable commands can be
// skipped. Disabled until enabled; frozen while the clock above it is paused.
#pragma once

#include <string>
#include <vector>

#include "framework/Item.h"

namespace zs {

class Script;
class ScriptCommand;

class ScriptManager : public Item {
 public:
  ScriptManager();
  ~ScriptManager() override;

  void Cycle() override;
  bool HandleEvent(Event& event) override;

  // The item's own script run (by id and cue target) stays reachable beside the queued run.
  using Item::RunScript;
  virtual void RunScript(const std::wstring& id);
  virtual void RunScripts(const std::vector<std::wstring>& ids);
  // Stops every running script, then queues each child element of the file's root element.
  virtual void LoadScripts(const std::wstring& id);
  // Appends to the first queued script, making an empty one when none is queued.
  virtual void AddCommand(ScriptCommand* command);
  // Deletes the running scripts; queued ones stay.
  virtual void StopAll();
  virtual void SkipAll();
  // Writes the remaining commands of every script to the file in the user folder.
  virtual bool SaveScripts(const std::wstring& fileName);

  // True while a stop asked for by a running command waits for the current run to end.
  bool IsStopping() const { return stopRequested_; }
  size_t GetRunningCount() const { return running_.size(); }
  size_t GetPendingCount() const { return pending_.size(); }

 private:
  bool IsClockPaused() const;
  void StartPending();
  void DeleteRunning();
  void SkipRunning();

  std::vector<Script*> running_;
  std::vector<Script*> pending_;
  // A command may stop or skip every script while the scripts run: the change waits until the
  // run is over, so no script is deleted under its own command.
  bool busy_ = false;
  bool stopRequested_ = false;
  bool skipRequested_ = false;
};

}  // namespace zs
