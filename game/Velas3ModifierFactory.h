// The game's modifier factory: the game's modifiers (its time-exact "Fader" in place of the
// widget set's) and easing curves before the widget set's and the framework's.
#pragma once

#include "widgets/BlocksModifierFactory.h"

class Velas3ModifierFactory : public zs::BlocksModifierFactory {
 public:
  zs::Modifier* Create(zs::XmlData* xml) override;
  zs::TimeShift* CreateTimeShift(const std::wstring& name) override;
};
