/*
 * Converts between UTF-8 and wide or UTF-16 strings without ever failing: undecodable bytes are
 * kept as characters 0..255 or dropped, and unpaired surrogates become U+FFFD.
 */
#include "platform/win32/Utf8.h"

namespace {

// Length of the UTF-8 sequence starting at i, or 0 when it is not valid UTF-8.
size_t Utf8SequenceLength(std::string_view text, size_t i, char32_t& value) {
  const auto lead = static_cast<unsigned char>(text[i]);
  if (lead < 0x80) {
    value = lead;
    return 1;
  }
  // Leads 0x80..0xC1 get length 0, since they are continuation bytes or would start two-byte
  // overlongs.
  size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (lead >= 0xF5 || length == 0 || i + length > text.size()) return 0;
  value = lead & (0x3F >> (length - 1));
  for (size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) return 0;
    value = (value << 6) | (next & 0x3F);
  }
  const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
  if (overlong || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  return length;
}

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

std::string WideToUtf8(std::wstring_view text) {
  std::string out;
  // The reserve is only a lower bound, because non-ASCII characters take several bytes.
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    auto c = static_cast<uint32_t>(text[i]);
    // A high surrogate followed by a low one becomes one code point: D83D DE00 gives 0x10000 +
    // (0x3D << 10) + 0x200 = 0x1F600.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size()) {
      const auto low = static_cast<uint32_t>(text[i + 1]);
      if (low >= 0xDC00 && low < 0xE000) {
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        ++i;
      }
    }
    // Lone surrogates, including a high one at the very end, end up here.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;  // not a character
    AppendUtf8(out, c);
  }
  return out;
}

std::wstring Utf8ToWide(const std::string& text) {
  std::wstring out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    char32_t value = 0;
    const size_t length = Utf8SequenceLength(text, i, value);
    if (length == 0) {
      // Undecodable bytes become the character with the byte's value, so no input byte is lost.
      out += static_cast<wchar_t>(static_cast<unsigned char>(text[i]));
      ++i;
    } else {
      out += static_cast<wchar_t>(value);
      i += length;
    }
  }
  return out;
}

std::u16string Utf8ToUtf16(const char* text) {
  std::u16string out;
  // A null pointer gives an empty string.
  const std::string_view bytes = text ? std::string_view(text) : std::string_view();
  for (size_t i = 0; i < bytes.size();) {
    char32_t value = 0;
    const size_t length = Utf8SequenceLength(bytes, i, value);
    if (length == 0) {
      // Undecodable bytes are skipped here rather than kept.
      ++i;
      continue;
    }
    i += length;
    // Code points above 0xFFFF are split into a surrogate pair: 0x1F600 minus 0x10000 is 0xF600,
    // giving D83D and DE00.
    if (value >= 0x10000) {
      value -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (value >> 10));
      out += static_cast<char16_t>(0xDC00 + (value & 0x3FF));
    } else {
      out += static_cast<char16_t>(value);
    }
  }
  return out;
}
