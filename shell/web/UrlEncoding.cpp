/*
 * Percent-encodes bytes for request lines, keeping only unreserved characters, plus, in queries,
 * the pair separators and existing escapes.
 */
#include "shell/web/UrlEncoding.h"

namespace zs {
namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

void AppendEscaped(std::string& out, unsigned char c) {
  static constexpr char digits[] = "0123456789ABCDEF";
  out.push_back('%');
  // High nibble, then low nibble: a space, 0x20, becomes "%20".
  out.push_back(digits[c >> 4]);
  out.push_back(digits[c & 0x0F]);
}

}  // namespace

std::string UrlEncodeValue(std::string_view text) {
  std::string out;
  // At most three output characters per input byte, so one reservation covers the worst case.
  out.reserve(text.size() * 3);
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (IsUnreserved(byte)) out.push_back(c);
    else AppendEscaped(out, byte);
  }
  return out;
}

std::string UrlEncodeQuery(std::string_view query) {
  std::string out;
  out.reserve(query.size() * 3);
  for (size_t i = 0; i < query.size(); ++i) {
    const auto byte = static_cast<unsigned char>(query[i]);
    // A "%" stays only when two hex digits follow it: "%2F" is kept, while "%zz" becomes "%25zz".
    const bool escape = byte == '%' && i + 2 < query.size() && IsHexDigit(query[i + 1]) && IsHexDigit(query[i + 2]);
    if (IsUnreserved(byte) || byte == '&' || byte == '=' || escape) out.push_back(query[i]);
    else AppendEscaped(out, byte);
  }
  return out;
}

}  // namespace zs
