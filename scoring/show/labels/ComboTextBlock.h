// A text block that logs every property it is given while its verbose level is above 0, for
// tracing what the show's scripts set on the combo message.
#pragma once

#include <string>

#include "widgets/text/TextBlock.h"

class ComboTextBlock : public zs::TextBlock {
 public:
  ComboTextBlock() = default;

  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
};
