/*
 * Treats names as lists of components split at either separator. The containment checks count how
 * deep each component takes the name. The escape turns each character a file name cannot hold into
 * "%" and two hexadecimal digits, which UnescapeFileName reads back.
 */
#include "shell/files/FileNames.h"

#include <vector>

namespace zs {

namespace {

bool IsControl(wchar_t c) { return c < 32 || c == 127; }

bool NeedsEscape(wchar_t c) {
  return IsControl(c) || c == L'%' || c == L'/' || c == L'\\' || c == L':' || c == L'*' ||
         c == L'?' || c == L'"' || c == L'<' || c == L'>' || c == L'|';
}

void AppendEscape(std::wstring& out, wchar_t c) {
  static const wchar_t* digits = L"0123456789ABCDEF";
  out += L'%';
  // The high and low four bits each give one digit: ':' (58, 0x3A) becomes "%3A".
  out += digits[(c >> 4) & 0xF];
  out += digits[c & 0xF];
}

int HexValue(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  return -1;
}

// Empty components are kept: "a//b" gives "a", "", "b", and a trailing separator adds an empty
// last part.
std::vector<std::wstring> Components(const std::wstring& name) {
  std::vector<std::wstring> parts;
  std::wstring current;
  for (wchar_t c : name) {
    if (c == L'\\' || c == L'/') {
      parts.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  parts.push_back(current);
  return parts;
}

}  // namespace

bool IsContainedRelativeName(const std::wstring& name) {
  if (!name.empty() && (name[0] == L'\\' || name[0] == L'/')) return false;
  int depth = 0;
  for (const auto& part : Components(name)) {
    for (wchar_t c : part) {
      if (IsControl(c) || c == L':') return false;
    }
    // Depth goes below zero only when ".." climbs above the folder: "a/../b" passes, while "../a"
    // fails at its first part.
    if (part == L"..") {
      if (--depth < 0) return false;
    } else if (!part.empty() && part != L".") {
      ++depth;
    }
  }
  return true;
}

bool NamesTheFolderItself(const std::wstring& name) {
  int depth = 0;
  for (const auto& part : Components(name)) {
    if (part == L"..") {
      --depth;
    } else if (!part.empty() && part != L".") {
      ++depth;
    }
  }
  // Depth never rises above zero for "", ".", "./" or "a/..", so each of these names the folder
  // itself.
  return depth <= 0;
}

std::wstring EscapeFileName(const std::wstring& text) {
  std::wstring out;
  // Escaped whole, so the result is never a relative-path step: "." becomes "%2E".
  if (text == L"." || text == L"..") {
    for (wchar_t c : text) AppendEscape(out, c);
    return out;
  }
  for (wchar_t c : text) {
    if (NeedsEscape(c)) {
      AppendEscape(out, c);
    } else {
      out += c;
    }
  }
  return out;
}

std::wstring UnescapeFileName(const std::wstring& name) {
  std::wstring out;
  for (size_t i = 0; i < name.size(); ++i) {
    // A "%" without two hexadecimal digits after it is copied as it stands.
    if (name[i] == L'%' && i + 2 < name.size() && HexValue(name[i + 1]) >= 0 && HexValue(name[i + 2]) >= 0) {
      out += static_cast<wchar_t>(HexValue(name[i + 1]) * 16 + HexValue(name[i + 2]));
      i += 2;
    } else {
      out += name[i];
    }
  }
  return out;
}

std::wstring PathForLog(std::wstring path) {
  for (wchar_t& c : path)
    if (c == L'\\') c = L'/';
  return path;
}

}  // namespace zs
