/*
 * Converts a list text to narrow characters with WideToNarrow so the parsers can scan it.
 */
#include "widgets/modifiers/ListText.h"

#include "shell/system/TextConvert.h"

namespace zs {

std::string NarrowListText(const std::wstring& text) { return WideToNarrow(text); }

}  // namespace zs
