/*
 * Looks up a style's StyleData by name to answer weight and description questions, returning 0 or
 * empty text when no such style is loaded. It also keeps the process-wide registry and compares
 * names without regard to Latin-1 letter case.
 */
#include "levels/styles/StyleRegistry.h"

#include "data/TResourceHandle.h"
#include "levels/styles/StyleData.h"

namespace {

// Latin-1 capitals fold to their small letters; the multiplication sign has no small form.
wchar_t FoldLatin1(wchar_t c) {
  if ((c >= L'A' && c <= L'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return static_cast<wchar_t>(c + 0x20);
  return c;
}

}  // namespace

int StyleRegistry::GetAttributeWeight(const istring& attribute, const istring& style) const {
  const TResourceHandle<StyleData> data(style);
  if (!data) return 0;
  const auto found = data->weights.find(attribute);
  return found == data->weights.end() ? 0 : found->second;
}

std::wstring StyleRegistry::GetStyleDescription(const istring& style) const {
  const TResourceHandle<StyleData> data(style);
  return data ? data->desc.GetText() : std::wstring();
}

StyleRegistry& GetStyleRegistry() {
  static StyleRegistry* registry = new StyleRegistry();
  return *registry;
}

bool IStringEqualsNoCase(const istring& id, const wchar_t* text) {
  const std::wstring& own = id.GetText();
  size_t i = 0;
  for (; i < own.size(); ++i) {
    // A null text, a text that ends early, or a mismatch after folding gives false, so "Male"
    // equals "male" but "mal" does not.
    if (text == nullptr || text[i] == L'\0' || FoldLatin1(own[i]) != FoldLatin1(text[i])) return false;
  }
  // After the loop, a null text matches only an empty id; otherwise the text must end where the id
  // ends, so "males" fails.
  return text == nullptr ? own.empty() : text[i] == L'\0';
}
