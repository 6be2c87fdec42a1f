// A wide text stream for one log line: write values into it and let it go out of scope; the
// finished line (with "\n" added) goes to LogLine. A stream never written to logs nothing.
#pragma once

#include <concepts>
#include <sstream>
#include <string>

#include "shell/geometry/Color.h"
#include "shell/geometry/Point.h"
#include "shell/geometry/Rect.h"

namespace zs {

class DebugStream {
 public:
  DebugStream() = default;
  virtual ~DebugStream();
  DebugStream(const DebugStream&) = delete;
  DebugStream& operator=(const DebugStream&) = delete;

  // "RGBA:r,g,b,a", or "RGB:r,g,b" when alpha is 0.
  virtual DebugStream& operator<<(const Color& c);
  virtual DebugStream& operator<<(unsigned int value);
  // "0x" and at least eight hexadecimal digits.
  virtual DebugStream& operator<<(const void* address);
  virtual DebugStream& operator<<(const std::wstring& text);
  virtual DebugStream& operator<<(const wchar_t* text);
  virtual DebugStream& operator<<(const std::string& text);
  // x,y,width,height
  virtual DebugStream& operator<<(const Rect& r);
  virtual DebugStream& operator<<(const Point& p);
  virtual DebugStream& operator<<(int value);
  virtual DebugStream& operator<<(double value);
  virtual DebugStream& operator<<(float value);
  // Sends the pending text as a line of its own (without adding "\n").
  virtual void EndLine();
  virtual DebugStream& operator<<(const char* text);
  virtual void Flush();

  // Other integer types in decimal, so that sizes and 64-bit values need no casts.
  template <std::integral T>
    requires(!std::same_as<T, int> && !std::same_as<T, unsigned int> && !std::same_as<T, bool>)
  DebugStream& operator<<(T value) {
    text_ << value;
    return *this;
  }

 private:
  std::wostringstream text_;
};

}  // namespace zs
