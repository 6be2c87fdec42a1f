/*
 * Converts between text and numbers, points, rects and colours, changes ASCII case, and splits and
 * trims text. Number parsing reads from a classic-locale stream over a copy of the text with
 * commas turned into blanks, so "10,20" reads as two values and "." is always the decimal point.
 * Fields that fail to read keep their defaults.
 */
#include "shell/system/TextConvert.h"

#include <climits>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <locale>
#include <sstream>

namespace zs {

namespace {

wchar_t LowerAscii(wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c + 32) : c; }
wchar_t UpperAscii(wchar_t c) { return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - 32) : c; }

// A stream over the text with every "," turned into a blank, in the classic locale.
std::wistringstream NumberStream(const std::wstring& text) {
  std::wstring spaced = text;
  for (wchar_t& c : spaced) {
    // A comma separates fields and is never a decimal mark: "1,5" reads as the float 1.
    if (c == L',') c = L' ';
  }
  std::wistringstream in(spaced);
  in.imbue(std::locale::classic());
  return in;
}

// Reads one int into target, leaving target untouched when none can be read.
void ReadInt(std::wistringstream& in, int& target) {
  int value = 0;
  // Once a read fails, the stream stays failed, so later fields keep their defaults too: "5,x,7"
  // as a point gives x 5 and leaves y at its default.
  if (in >> value) target = value;
}

int HexDigit(wchar_t c) {
  // '0' needs no case of its own: it falls through to the 0 returned for non-digits.
  if (c >= L'1' && c <= L'9') return c - L'0';
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  return 0;
}

bool EqualsNoCase(const std::wstring& a, const wchar_t* b) {
  size_t i = 0;
  for (; i < a.size() && b[i] != 0; ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  // The texts are equal only when both end together, so "yes" does not match "yesno".
  return i == a.size() && b[i] == 0;
}

}  // namespace

std::wstring NarrowToWide(const std::string& text) {
  std::wstring out(text.size(), L'\0');
  // Casting through unsigned char maps bytes 128..255 to the same codes instead of negative
  // values.
  for (size_t i = 0; i < text.size(); ++i) out[i] = static_cast<wchar_t>(static_cast<unsigned char>(text[i]));
  return out;
}

std::string WideToNarrow(const std::wstring& text) {
  std::string out(text.size(), '\0');
  for (size_t i = 0; i < text.size(); ++i) {
    // One character above 255 empties the whole result; it is not just dropped.
    if (static_cast<uint32_t>(text[i]) > 255) return {};
    out[i] = static_cast<char>(static_cast<unsigned char>(text[i]));
  }
  return out;
}

std::wstring ToLowerText(const std::wstring& text) {
  std::wstring out = text;
  for (wchar_t& c : out) c = LowerAscii(c);
  return out;
}

std::wstring ToUpperText(const std::wstring& text) {
  std::wstring out = text;
  for (wchar_t& c : out) c = UpperAscii(c);
  return out;
}

void ToLowerNarrowInPlace(char* first, char* last) {
  for (char* p = first; p != last; ++p) {
    if (*p >= 'A' && *p <= 'Z') *p = static_cast<char>(*p + 32);
  }
}

std::wstring BoolToText(bool value) { return value ? L"true" : L"false"; }

std::wstring IntToText(int value) { return std::to_wstring(value); }

std::wstring FloatToText(double value) {
  std::wostringstream out;
  out.imbue(std::locale::classic());
  out << value;
  return out.str();
}

std::wstring PointToText(const Point& p) { return IntToText(p.x) + L"," + IntToText(p.y); }

std::wstring RectToText(const Rect& r) {
  return IntToText(r.x) + L"," + IntToText(r.y) + L"," + IntToText(r.width) + L"," + IntToText(r.height);
}

std::wstring ColorToText(const Color& c) {
  return IntToText(c.r) + L"," + IntToText(c.g) + L"," + IntToText(c.b);
}

std::wstring ColorToHex(const Color& c) {
  wchar_t buffer[16];
  std::swprintf(buffer, 16, L"%.2x%.2x%.2x%.2x", c.r, c.g, c.b, c.a);
  return buffer;
}

std::wstring FormatThousands(int value, const wchar_t* prefix, const wchar_t* suffix) {
  std::wstring out = prefix != nullptr ? prefix : L"";
  if (value < 0) out += L'-';
  // Negating in long long keeps INT_MIN from overflowing.
  const long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
  const std::wstring digits = std::to_wstring(magnitude);
  for (size_t i = 0; i < digits.size(); ++i) {
    out += digits[i];
    const size_t after = digits.size() - 1 - i;
    // A comma follows a digit when a multiple of three digits remain: 1234567 gets one after "1"
    // (six remain) and one after "4" (three remain).
    if (after > 0 && after % 3 == 0) out += L',';
  }
  if (suffix != nullptr) out += suffix;
  return out;
}

bool TextToBool(const std::wstring& text) {
  // A leading digit is parsed as a number; "0" or "00" falls through to the word tests and gives
  // false.
  if (!text.empty() && text[0] >= L'0' && text[0] <= L'9') {
    if (WideCharsToInt(text.c_str()) != 0) return true;
  }
  return EqualsNoCase(text, L"yes") || EqualsNoCase(text, L"true");
}

int TextToInt(const std::wstring& text) {
  std::wistringstream in = NumberStream(text);
  int value = 0;
  ReadInt(in, value);
  return value;
}

float TextToFloat(const std::wstring& text) {
  std::wistringstream in = NumberStream(text);
  float value = 0.0f;
  if (!(in >> value)) return 0.0f;
  return value;
}

Point TextToPoint(const std::wstring& text) {
  std::wistringstream in = NumberStream(text);
  Point p;
  ReadInt(in, p.x);
  ReadInt(in, p.y);
  return p;
}

Rect TextToRect(const std::wstring& text) {
  std::wistringstream in = NumberStream(text);
  Rect r;
  ReadInt(in, r.x);
  ReadInt(in, r.y);
  ReadInt(in, r.width);
  ReadInt(in, r.height);
  return r;
}

Color TextToColorDecimal(const std::wstring& text) {
  std::wistringstream in = NumberStream(text);
  // Alpha starts at 255, so "10,20,30" yields an opaque colour.
  int channels[4] = {0, 0, 0, 255};
  for (int& channel : channels) ReadInt(in, channel);
  return {channels[0], channels[1], channels[2], channels[3]};
}

Color TextToColor(const std::wstring& text) {
  int channels[4] = {255, 255, 255, 255};
  for (size_t i = 0; i < 4 && text.size() >= 2 * i + 2; ++i) {
    // Example: "ff8000" fills three pairs with 255, 128 and 0, and alpha stays 255.
    channels[i] = HexDigit(text[2 * i]) * 16 + HexDigit(text[2 * i + 1]);
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

int WideCharsToInt(const wchar_t* text) {
  if (text == nullptr) return 0;
  // wcstoll stops at the first non-digit ("12ab" gives 12) and gives 0 when no digits lead; the
  // result is clamped to the int range, so "99999999999" gives INT_MAX.
  const long long value = std::wcstoll(text, nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

double WideCharsToFloat(const wchar_t* text) { return text == nullptr ? 0.0 : std::wcstod(text, nullptr); }

std::wstring TrimText(const std::wstring& text) {
  const wchar_t* blanks = L" \t\n";
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::wstring::npos) return {};
  // A first non-blank exists, so a last one exists too and the length is at least 1.
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::wstring SubText(const std::wstring& text, int index, int count) {
  // An index equal to the length is allowed and gives an empty text; any negative count, not only
  // -1, reads to the end.
  if (index < 0 || static_cast<size_t>(index) > text.size()) return {};
  return text.substr(index, count < 0 ? std::wstring::npos : static_cast<size_t>(count));
}

std::vector<std::wstring> SplitText(const std::wstring& text, const std::wstring& delimiters, bool keepDelimiters) {
  std::vector<std::wstring> parts;
  // Leading delimiters are skipped, and trailing ones never form an entry because next is npos
  // there.
  size_t pos = text.find_first_not_of(delimiters);
  while (pos != std::wstring::npos) {
    const size_t end = text.find_first_of(delimiters, pos);
    parts.push_back(text.substr(pos, end == std::wstring::npos ? std::wstring::npos : end - pos));
    if (end == std::wstring::npos) break;
    const size_t next = text.find_first_not_of(delimiters, end);
    // Example: "a, b" with delimiters ", " and keepDelimiters gives "a", ", " and "b".
    if (keepDelimiters && next != std::wstring::npos) parts.push_back(text.substr(end, next - end));
    pos = next;
  }
  return parts;
}

}  // namespace zs
