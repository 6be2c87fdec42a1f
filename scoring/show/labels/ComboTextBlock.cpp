/*
 * Logs each property name and value before the text block applies it, but only while verbose.
 */
#include "scoring/show/labels/ComboTextBlock.h"

#include "shell/system/DebugStream.h"

bool ComboTextBlock::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (GetVerbose() > 0) zs::DebugStream() << L"prop/value " << name << L"/" << value;
  return TextBlock::SetProperty(name, value);
}
