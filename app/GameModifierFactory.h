// The minimal game's modifier factory: the game's own modifier names and easing curves come
// before the widget layer's, so the game's screens can animate with either from XML.
#pragma once

#include "widgets/BlocksModifierFactory.h"

class GameModifierFactory : public zs::BlocksModifierFactory {
 public:
  zs::Modifier* Create(zs::XmlData* xml) override;
  zs::TimeShift* CreateTimeShift(const std::wstring& name) override;
};
