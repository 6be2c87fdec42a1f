// Percent-encoding of the texts the HTTP client puts into a request line, so that no outside text
// can add a parameter, a header or a second request.
#pragma once

#include <string>
#include <string_view>

namespace zs {

// Every byte except the unreserved ones (letters, digits, "-", ".", "_", "~") becomes "%XX".
std::string UrlEncodeValue(std::string_view text);
// A query already made of name=value pairs joined by "&": keeps "&", "=" and well-formed "%XX"
// escapes, encodes everything else as UrlEncodeValue does.
std::string UrlEncodeQuery(std::string_view query);

}  // namespace zs
