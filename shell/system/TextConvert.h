// Conversions between values and text. Data files, configuration and item properties are read
// and written through these, so their accepted forms are part of those formats.
#pragma once

#include <string>
#include <vector>

#include "shell/geometry/Color.h"
#include "shell/geometry/Point.h"
#include "shell/geometry/Rect.h"

namespace zs {

// Each character 0..255 is the byte of the same value; a wide text holding a character above
// 255 gives an empty narrow text.
std::wstring NarrowToWide(const std::string& text);
std::string WideToNarrow(const std::wstring& text);
// Only A-Z and a-z change.
std::wstring ToLowerText(const std::wstring& text);
std::wstring ToUpperText(const std::wstring& text);
void ToLowerNarrowInPlace(char* first, char* last);

std::wstring BoolToText(bool value);
std::wstring IntToText(int value);
std::wstring FloatToText(double value);
std::wstring PointToText(const Point& p);
std::wstring RectToText(const Rect& r);
// Red, green and blue in decimal; alpha is not written.
std::wstring ColorToText(const Color& c);
// Eight lower-case hexadecimal digits: red, green, blue, alpha.
std::wstring ColorToHex(const Color& c);
// Digits grouped by "," in threes, e.g. -1,234,567; prefix and suffix may be null.
std::wstring FormatThousands(int value, const wchar_t* prefix, const wchar_t* suffix);

// A leading non-zero number, or "yes" or "true" in any case.
bool TextToBool(const std::wstring& text);
// These read numbers as a stream does, after every "," became a blank; what cannot be read
// keeps its default (0, and 255 for alpha).
int TextToInt(const std::wstring& text);
float TextToFloat(const std::wstring& text);
Point TextToPoint(const std::wstring& text);
Rect TextToRect(const std::wstring& text);
Color TextToColorDecimal(const std::wstring& text);
// Hexadecimal pairs red, green, blue, alpha; missing pairs stay 255, and a character that is
// not a hexadecimal digit counts as 0 (a leading "#" is not skipped).
Color TextToColor(const std::wstring& text);
int WideCharsToInt(const wchar_t* text);
double WideCharsToFloat(const wchar_t* text);

// Removes blanks, tabs and newlines (not carriage returns) at both ends.
std::wstring TrimText(const std::wstring& text);
// count -1 means to the end; an index outside the text gives an empty text.
std::wstring SubText(const std::wstring& text, int index, int count);
// The runs of non-delimiters; with keepDelimiters, each run of delimiters between two tokens
// is an entry of its own.
std::vector<std::wstring> SplitText(const std::wstring& text, const std::wstring& delimiters, bool keepDelimiters);

}  // namespace zs
