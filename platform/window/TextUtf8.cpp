/*
 * Converts between wide strings and UTF-8 for SDL titles and typed text. WideToUtf8 joins UTF-16
 * surrogate pairs, replaces unpaired surrogates and out-of-range values with U+FFFD, and encodes
 * through AppendUtf8. Utf8ToUtf16 decodes byte by byte, drops malformed sequences and splits
 * supplementary characters into surrogate pairs.
 */
#include "platform/window/TextUtf8.h"

#include <cstdint>

namespace winlayer {

namespace {

// Picks 1 to 4 bytes by code point range. U+00E9 becomes 0xC3 0xA9: 0xE9>>6 is 3, and 0xE9&0x3F is
// 0x29.
void AppendUtf8(std::string& out, uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string WideToUtf8(const std::wstring& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    uint32_t c = static_cast<uint32_t>(text[i]);
    // Wide text may hold UTF-16 pairs when it came through 16-bit code.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size()) {
      uint32_t low = static_cast<uint32_t>(text[i + 1]);
      if (low >= 0xDC00 && low < 0xE000) {
        // 0xD83D followed by 0xDE00 gives 0x10000 + (0x3D<<10) + 0x200 = 0x1F600.
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        ++i;
      }
    }
    // A high surrogate without a following low surrogate, or any lone low surrogate, becomes
    // U+FFFD.
    if (c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) {
      c = 0xFFFD;
    }
    AppendUtf8(out, c);
  }
  return out;
}

std::u16string Utf8ToUtf16(const char* text) {
  std::u16string out;
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  while (p && *p) {
    uint32_t c = *p;
    // The lead byte gives the count of continuation bytes: 110xxxxx gives 1, 1110xxxx gives 2 and
    // 11110xxx gives 3. A stray continuation byte or an 11111xxx lead gives -1 and is skipped
    // alone.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    ++p;
    if (extra < 0) {
      continue;
    }
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for 1, 2 or 3 continuation bytes.
    c &= extra == 0 ? 0x7F : (0x3F >> extra);
    bool ok = true;
    for (int i = 0; i < extra; ++i, ++p) {
      // The break skips ++p, so the offending byte is re-read as the next lead. A NUL also fails
      // this test, which stops a truncated sequence at the terminator.
      if ((*p & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      c = (c << 6) | (*p & 0x3F);
    }
    if (!ok || c > 0x10FFFF) {
      continue;
    }
    if (c >= 0x10000) {
      // 0x1F600 minus 0x10000 is 0xF600, which yields 0xD83D and 0xDE00.
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
  }
  return out;
}

}  // namespace winlayer
