/*
 * Turns the text of one element attribute into a bool, int, float, point, rectangle, float vector
 * or text. Each typed reader first fetches the text through ReadText and, when there is none,
 * gives the fallback and returns false. The compound types go through ReadParsed, which resets the
 * value and streams the text in the classic locale to a parser. The parsers choose their form by
 * word count: several whitespace-separated words are converted one by one, while a single word is
 * split at commas and semicolons and read as a run of numbers.
 */
#include "data/ValueAttribute.h"

#include <cmath>
#include <climits>
#include <sstream>
#include <vector>

#include "framework/resources/XmlData.h"
#include "shell/system/TextConvert.h"

namespace {

// Reads at most count whitespace-separated words and stops early when the text runs out, so the
// result's size tells the parsers which form they hold.
std::vector<std::wstring> Words(std::wistream& in, size_t count) {
  std::vector<std::wstring> words;
  std::wstring word;
  while (words.size() < count && in >> word) words.push_back(word);
  return words;
}

// The one-word form: the word's numbers, separated by any of " ,;\t", in order; reading stops at
// the first one that cannot be read.
std::vector<double> NumbersOfWord(const std::wstring& word, size_t count) {
  std::wstring spaced = word;
  for (wchar_t& c : spaced) {
    if (c == L',' || c == L';' || c == L'\t') c = L' ';
  }
  std::wistringstream in(spaced);
  // The classic locale makes '.' the decimal point whatever the global locale is, so "1.5,2" reads
  // as 1.5 and 2.
  in.imbue(std::locale::classic());
  std::vector<double> numbers;
  double value = 0.0;
  while (numbers.size() < count && in >> value) numbers.push_back(value);
  return numbers;
}

// Toward zero, kept inside int (a huge or odd number is no reason for undefined behaviour).
int Truncated(double value) {
  // For example 3e9 gives INT_MAX, -2.7 gives -2 and NaN gives 0.
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

// Fills the integer components from the words or from the one word's numbers.
void ParseInts(std::wistream& in, int* const* components, size_t count) {
  const std::vector<std::wstring> words = Words(in, count);
  if (words.empty()) return;
  if (words.size() > 1) {
    // With several words, components past the last word become 0: "3 4" for a rectangle gives 3,
    // 4, 0, 0.
    for (size_t i = 0; i < count; ++i) *components[i] = i < words.size() ? zs::WideCharsToInt(words[i].c_str()) : 0;
    return;
  }
  // With one word, components past its last number keep their value: "3,4.9" for a rectangle sets
  // x to 3 and y to 4 and leaves width and height as they were.
  const std::vector<double> numbers = NumbersOfWord(words[0], count);
  for (size_t i = 0; i < numbers.size(); ++i) *components[i] = Truncated(numbers[i]);
}

bool ReadText(zs::XmlData& element, const std::wstring& name, std::wstring& text) {
  return element.GetString(name, text, std::wstring());
}

template <class T, class Parse>
bool ReadParsed(zs::XmlData& element, const std::wstring& name, T& out, const T& fallback, Parse parse) {
  std::wstring text;
  if (!ReadText(element, name, text)) {
    out = fallback;
    return false;
  }
  std::wistringstream in(text);
  in.imbue(std::locale::classic());
  // The value is default-constructed before parsing, so components the text leaves unset are those
  // of T(), not those of the fallback or of the old value.
  out = T();
  parse(in, out);
  return true;
}

}  // namespace

void ParseResourcePoint(std::wistream& in, zs::Point& out) {
  int* components[] = {&out.x, &out.y};
  ParseInts(in, components, 2);
}

void ParseResourceRect(std::wistream& in, zs::Rect& out) {
  int* components[] = {&out.x, &out.y, &out.width, &out.height};
  ParseInts(in, components, 4);
}

void ParseResourceVector3(std::wistream& in, zs::VectorT3<float>& out) {
  float* components[] = {&out.x, &out.y, &out.z};
  // This makes the same choice of form as ParseInts, but each word is read as a float, and
  // one-word numbers are narrowed from double without truncation.
  const std::vector<std::wstring> words = Words(in, 3);
  if (words.empty()) return;
  if (words.size() > 1) {
    for (size_t i = 0; i < 3; ++i) {
      *components[i] = i < words.size() ? static_cast<float>(zs::WideCharsToFloat(words[i].c_str())) : 0.0f;
    }
    return;
  }
  const std::vector<double> numbers = NumbersOfWord(words[0], 3);
  for (size_t i = 0; i < numbers.size(); ++i) *components[i] = static_cast<float>(numbers[i]);
}

// The engine's GetBool reports any element as found, so presence is tested on the text: a bool
// without "value" must read as no value, not as false.
bool GetValueAttribute(zs::XmlData& element, const std::wstring& name, bool& out, const bool& fallback) {
  std::wstring text;
  if (!ReadText(element, name, text)) {
    out = fallback;
    return false;
  }
  out = zs::TextToBool(text);
  return true;
}

bool GetValueAttribute(zs::XmlData& element, const std::wstring& name, int& out, const int& fallback) {
  std::wstring text;
  if (!ReadText(element, name, text)) {
    out = fallback;
    return false;
  }
  out = zs::TextToInt(text);
  return true;
}

bool GetValueAttribute(zs::XmlData& element, const std::wstring& name, float& out, const float& fallback) {
  std::wstring text;
  if (!ReadText(element, name, text)) {
    out = fallback;
    return false;
  }
  out = zs::TextToFloat(text);
  return true;
}

bool GetValueAttribute(zs::XmlData& element, const std::wstring& name, zs::Point& out, const zs::Point& fallback) {
  return ReadParsed(element, name, out, fallback, [](std::wistream& in, zs::Point& p) { ParseResourcePoint(in, p); });
}

bool GetValueAttribute(zs::XmlData& element, const std::wstring& name, zs::Rect& out, const zs::Rect& fallback) {
  return ReadParsed(element, name, out, fallback, [](std::wistream& in, zs::Rect& r) { ParseResourceRect(in, r); });
}

bool GetValueAttribute(zs::XmlData& element, const std::wstring& name, zs::VectorT3<float>& out,
                       const zs::VectorT3<float>& fallback) {
  return ReadParsed(element, name, out, fallback,
                    [](std::wistream& in, zs::VectorT3<float>& v) { ParseResourceVector3(in, v); });
}

bool GetValueAttribute(zs::XmlData& element, const std::wstring& name, std::wstring& out, const std::wstring&) {
  // The fallback is ignored: GetString is given the empty text as its default, and the result is
  // true whether or not the attribute exists.
  ReadText(element, name, out);
  return true;
}
