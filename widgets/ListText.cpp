/*
 * Narrows a list text with the shell's wide-to-narrow conversion.
 */
#include "widgets/ListText.h"

#include "shell/TextConvert.h"

namespace zs {

std::string NarrowListText(const std::wstring& text) { return WideToNarrow(text); }

}  // namespace zs
