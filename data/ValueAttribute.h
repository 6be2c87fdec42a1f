// The value texts of the basic definitions: how the attribute "value" (or any attribute) of an
// element becomes a bool, number, point, rectangle, vector or text. A "#key" text resolves
// through the resource string table first.
#pragma once

#include <istream>
#include <string>

#include "shell/geometry/Point.h"
#include "shell/geometry/Rect.h"
#include "shell/geometry/VectorT3.h"

namespace zs {
class XmlData;
}

// Each fills out and returns true when the attribute is present and not empty; otherwise out
// becomes the fallback and the result is false. The text form always succeeds, giving the empty
// text for a missing attribute.
bool GetValueAttribute(zs::XmlData& element, const std::wstring& name, bool& out, const bool& fallback);
bool GetValueAttribute(zs::XmlData& element, const std::wstring& name, int& out, const int& fallback);
bool GetValueAttribute(zs::XmlData& element, const std::wstring& name, float& out, const float& fallback);
bool GetValueAttribute(zs::XmlData& element, const std::wstring& name, zs::Point& out, const zs::Point& fallback);
bool GetValueAttribute(zs::XmlData& element, const std::wstring& name, zs::Rect& out, const zs::Rect& fallback);
bool GetValueAttribute(zs::XmlData& element, const std::wstring& name, zs::VectorT3<float>& out,
                       const zs::VectorT3<float>& fallback);
bool GetValueAttribute(zs::XmlData& element, const std::wstring& name, std::wstring& out, const std::wstring& fallback);

// Several words (split at white space): each component is the leading number of its word. One
// word: it is split at " ,;\t" and the numbers (fractions and exponents allowed) are read in
// turn, integer components truncated toward zero. A component the text lacks keeps its value.
void ParseResourcePoint(std::wistream& in, zs::Point& out);
void ParseResourceRect(std::wistream& in, zs::Rect& out);
void ParseResourceVector3(std::wistream& in, zs::VectorT3<float>& out);
