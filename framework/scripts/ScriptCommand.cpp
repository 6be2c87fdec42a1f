/*
 * Default behaviour for commands: reading XML and events does nothing, no command is skippable,
 * and saving writes only an empty element named by the keyword.
 */
#include "framework/scripts/ScriptCommand.h"

#include <tinyxml.h>

#include "shell/system/TextConvert.h"

namespace zs {

void ScriptCommand::ReadXml(XmlData*) {}
bool ScriptCommand::HandleEvent(Event&) { return false; }

TiXmlElement* ScriptCommand::ToXml(TiXmlNode* parent) {
  if (parent == nullptr) return nullptr;
  TiXmlNode* added = parent->InsertEndChild(TiXmlElement(WideToNarrow(keyword_)));
  return added ? added->ToElement() : nullptr;
}

bool ScriptCommand::IsSkippable() { return false; }

}  // namespace zs
