// One command of a command script (a delay, a line of speech...): executed step by step until it
// reports completion. The game's commands derive from it and are made by element name.
#pragma once

#include <string>

class TiXmlElement;
class TiXmlNode;

namespace zs {

struct Event;
class Script;
class XmlData;

class ScriptCommand {
 public:
  ScriptCommand() = default;
  virtual ~ScriptCommand() = default;
  ScriptCommand(const ScriptCommand&) = delete;
  ScriptCommand& operator=(const ScriptCommand&) = delete;

  // One step; true when the command is complete.
  virtual bool Execute() = 0;
  virtual void ReadXml(XmlData* xml);
  // An input event while this is its script's first command; true when it was used.
  virtual bool HandleEvent(Event& event);
  // Appends an element named by the keyword to the node and returns it.
  virtual TiXmlElement* ToXml(TiXmlNode* parent);
  virtual bool IsSkippable();

  Script* GetScript() const { return script_; }
  void SetScript(Script* script) { script_ = script; }
  const std::wstring& GetKeyword() const { return keyword_; }
  void SetKeyword(const std::wstring& keyword) { keyword_ = keyword; }

 private:
  Script* script_ = nullptr;
  std::wstring keyword_;
};

}  // namespace zs
