// The main menu's background actor; the property "transitionScript" starts an XML screen script
// on it, so a menu file can start its transition as soon as the background is read.
#pragma once

#include "framework/Actor.h"

namespace zs {

class MainMenuBackgroundItem : public Actor {
 public:
  MainMenuBackgroundItem() = default;

  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
};

}  // namespace zs
