#include "widgets/ListText.h"

#include "shell/DebugStream.h"
#include "shell/TextConvert.h"

namespace zs {

std::string NarrowListText(const std::wstring& text, char separator) {
  std::string narrow = WideToNarrow(text);
  if (narrow.size() <= kMaxListTextLength) return narrow;
  const size_t cut = narrow.rfind(separator, kMaxListTextLength);
  DebugStream() << L"List text longer than " << kMaxListTextLength << L" characters is cut: " << text;
  narrow.resize(cut == std::string::npos ? 0 : cut);
  return narrow;
}

}  // namespace zs
