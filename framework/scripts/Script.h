// A linear list of commands loaded from XML: the first command runs until it completes, then
// the next one starts in the same step.
#pragma once

#include <deque>
#include <string>

namespace zs {

struct Event;
class ScriptCommand;
class ScriptManager;

class Script {
 public:
  // Loads the commands of the element at the id; an id that does not load gives no commands.
  Script(const std::wstring& id, ScriptManager* manager);
  virtual ~Script();
  Script(const Script&) = delete;
  Script& operator=(const Script&) = delete;

  // Offers the event to the first command only.
  virtual bool HandleEvent(Event& event);

  // True when no command is left.
  bool Run();
  // Completes the leading skippable commands that complete when executed once.
  void Skip();
  void AddCommand(ScriptCommand* command);

  const std::wstring& GetId() const { return id_; }
  ScriptManager* GetManager() const { return manager_; }
  const std::deque<ScriptCommand*>& GetCommands() const { return commands_; }

 private:
  void DropFirst();

  ScriptManager* manager_;
  std::wstring id_;
  std::deque<ScriptCommand*> commands_;
};

}  // namespace zs
