// The level's score panel: a counting score panel that also carries the level's name.
#pragma once

#include <string>

#include "scoring/show/panels/AnimatedScoreDisplayPanel.h"

class LevelScorePanel : public AnimatedScoreDisplayPanel {
 public:
  LevelScorePanel();

  bool SetProperty(const std::wstring& name, const std::wstring& value) override;

  SHOW_PROPERTY(std::wstring, Level, level_)

 private:
  zs::ObservableValue<std::wstring> level_;
};
