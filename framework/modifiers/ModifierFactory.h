// Creates modifiers by the type name of an XML element ("type") and easing curves by name. Each
// layer derives its own factory and passes unknown names to its base; the game installs the most
// derived one as the process-wide factory.
#pragma once

#include <string>

#include "framework/Base.h"

namespace zs {

class Modifier;
class TimeShift;
class XmlData;

class ModifierFactory : public Base {
 public:
  ModifierFactory() = default;

  bool IsKindOf(int32_t typeId) const override;

  // A new modifier owned by the caller; null without "type" (silently) or for an unknown name
  // (logged).
  virtual Modifier* Create(XmlData* xml);
  // Curve names are compared lower-cased; an empty name gives null silently, an unknown one is
  // logged as it was passed in.
  virtual TimeShift* CreateTimeShift(const std::wstring& name);
};

// The process-wide modifier factory, set by the game's configuration; null before and after.
ModifierFactory* GetModifierFactory();
void SetModifierFactory(ModifierFactory* factory);

}  // namespace zs
