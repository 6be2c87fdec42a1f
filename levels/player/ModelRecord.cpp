/*
 * Turns a ModelRecord into one line of separator-ended fields and back. ToString writes the fields
 * in a fixed order through AppendField, which escapes separators and escape characters. FromString
 * splits the text with SplitFields and assigns the fields by position. Both sides depend on that
 * one order, so a new field has to be added to both in the same place.
 */
#include "levels/player/ModelRecord.h"

#include <vector>

#include "shell/system/TextConvert.h"

namespace {

constexpr wchar_t kSeparator = L',';
constexpr wchar_t kEscape = L'\\';
constexpr const wchar_t* kNoItem = L"empty";

void AppendField(std::wstring& text, const std::wstring& field) {
  for (wchar_t c : field) {
    // Only these two characters need the escape for SplitFields to undo it; "a,b" is written as
    // a\,b followed by the closing comma.
    if (c == kSeparator || c == kEscape) text += kEscape;
    text += c;
  }
  text += kSeparator;
}

// Every field between separators, empty ones too; the text after the last separator is a field
// only when it is not empty (ToString ends each field with one).
std::vector<std::wstring> SplitFields(const std::wstring& text) {
  std::vector<std::wstring> fields;
  std::wstring field;
  for (size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    // The i + 1 bound makes a backslash at the very end an ordinary character instead of reading
    // past the text.
    if (c == kEscape && i + 1 < text.size() && (text[i + 1] == kSeparator || text[i + 1] == kEscape)) {
      field += text[++i];
    } else if (c == kSeparator) {
      fields.push_back(field);
      field.clear();
    } else {
      field += c;
    }
  }
  if (!field.empty()) fields.push_back(field);
  return fields;
}

}  // namespace

std::wstring ModelRecord::ToString() const {
  std::wstring text = zs::IntToText(score) + kSeparator;
  AppendField(text, modelDescription);
  // kNoItem marks an empty slot, and FromString turns it back into an empty string.
  for (const std::wstring& item : items) AppendField(text, item.empty() ? std::wstring(kNoItem) : item);
  AppendField(text, hair);
  AppendField(text, face);
  return text;
}

void ModelRecord::FromString(const std::wstring& text) {
  Clear();
  const std::vector<std::wstring> fields = SplitFields(text);
  // An index past the split fields gives an empty string, so a text cut short leaves every later
  // field empty.
  auto field = [&fields](size_t index) { return index < fields.size() ? fields[index] : std::wstring(); };
  score = zs::TextToInt(field(0));
  modelDescription = field(1);
  for (size_t type = 0; type < items.size(); ++type) {
    const std::wstring item = field(2 + type);
    if (item != kNoItem) items[type] = item;
  }
  // Hair and face follow the 15 items, at positions 17 and 18.
  hair = field(2 + items.size());
  face = field(3 + items.size());
}
