// The show's commentator: a stage actor that also keeps the level the scripts name.
#pragma once

#include <string>

#include "scoring/show/stage/ScoringResponseActor.h"

class ScoringCommentator : public ScoringResponseActor {
 public:
  ScoringCommentator();

  bool SetProperty(const std::wstring& name, const std::wstring& value) override;

  SHOW_PROPERTY(std::wstring, Level, level_)

 private:
  zs::ObservableValue<std::wstring> level_;
};
