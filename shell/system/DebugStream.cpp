/*
 * Collects one log line in a wide string stream and hands it to LogLine on Flush, EndLine or
 * destruction; each operator appends a value's text and returns the stream so calls chain. Narrow
 * text is widened byte by byte, so all output shares one wide buffer.
 */
#include "shell/system/DebugStream.h"

#include <cstdint>
#include <cwchar>

#include "shell/system/Log.h"
#include "shell/system/TextConvert.h"

namespace zs {

DebugStream::~DebugStream() {
  // tellp is 0 for an untouched stream, so nothing is logged and no lone newline appears.
  if (text_.tellp() > 0) {
    text_ << L'\n';
    Flush();
  }
}

DebugStream& DebugStream::operator<<(const Color& c) {
  if (c.a == 0) {
    // Adding 0 promotes a char-sized channel to int, so it prints as a number, not as a character.
    text_ << L"RGB:" << c.r + 0 << L',' << c.g + 0 << L',' << c.b + 0;
  } else {
    text_ << L"RGBA:" << c.r + 0 << L',' << c.g + 0 << L',' << c.b + 0 << L',' << c.a + 0;
  }
  return *this;
}

DebugStream& DebugStream::operator<<(unsigned int value) {
  text_ << value;
  return *this;
}

DebugStream& DebugStream::operator<<(const void* address) {
  wchar_t buffer[32];
  // The 08 pads to at least eight digits; a 64-bit address may print more.
  std::swprintf(buffer, 32, L"0x%08jx", static_cast<uintmax_t>(reinterpret_cast<uintptr_t>(address)));
  text_ << buffer;
  return *this;
}

DebugStream& DebugStream::operator<<(const std::wstring& text) {
  text_ << text;
  return *this;
}

DebugStream& DebugStream::operator<<(const wchar_t* text) {
  text_ << (text != nullptr ? text : L"(null)");
  return *this;
}

DebugStream& DebugStream::operator<<(const std::string& text) {
  text_ << NarrowToWide(text);
  return *this;
}

DebugStream& DebugStream::operator<<(const Rect& r) {
  text_ << r.x << L',' << r.y << L',' << r.width << L',' << r.height;
  return *this;
}

DebugStream& DebugStream::operator<<(const Point& p) {
  text_ << p.x << L',' << p.y;
  return *this;
}

DebugStream& DebugStream::operator<<(int value) {
  text_ << value;
  return *this;
}

DebugStream& DebugStream::operator<<(double value) {
  text_ << value;
  return *this;
}

DebugStream& DebugStream::operator<<(float value) { return *this << static_cast<double>(value); }

void DebugStream::EndLine() {
  Flush();
  // Resets the stream's error flags; Flush has already emptied any pending text.
  text_.clear();
}

DebugStream& DebugStream::operator<<(const char* text) {
  if (text == nullptr) return *this << L"(null)";
  return *this << std::string(text);
}

void DebugStream::Flush() {
  if (text_.tellp() <= 0) return;
  LogLine(text_.str());
  text_.str(std::wstring());
}

}  // namespace zs
