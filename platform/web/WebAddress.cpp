/*
 * Decides what an address found in a page refers to, and reads files that must lie inside a base
 * folder. ClassifyAddress trims the text and splits off a scheme, then hands javascript: addresses
 * of the form Client.Name(args) to Script and paths and file: addresses to LocalFile; other
 * addresses are marked blank, ignored or remote. LocalFile confines paths by text alone through
 * Normalize and BaseFolder. ReadBaseFile repeats the containment check on real file system paths,
 * so links are followed before anything is read.
 */
#include "platform/web/WebAddress.h"

#include <climits>
#include <cctype>
#include <cstdlib>
#include <fstream>

#include "platform/win32/files/PathResolver.h"

namespace web {

namespace {

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Maps each byte to the character with the same code, 0..255.
std::wstring Widen(const std::string& text) {
  std::wstring out;
  for (char c : text) out += static_cast<wchar_t>(static_cast<unsigned char>(c));
  return out;
}

// Example: "a%20b" gives "a b"; a '%' not followed by two hex digits is kept.
std::string PercentDecode(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      out += static_cast<char>(std::strtoul(text.substr(i + 1, 2).c_str(), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// "/" separated, without "." and ".."; false when ".." climbs above the start.
bool Normalize(const std::string& path, std::string& out) {
  // Example: "a/./b//../c" gives "a/c" while "../x" fails; backslashes also separate, and a NUL
  // byte fails the whole path.
  std::vector<std::string> parts;
  std::string part;
  auto take = [&]() {
    if (part == "..") {
      if (parts.empty()) return false;
      parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    part.clear();
    return true;
  };
  for (char c : path) {
    if (c == '/' || c == '\\') {
      if (!take()) return false;
    } else if (c == '\0') {
      return false;
    } else {
      part += c;
    }
  }
  if (!take()) return false;
  out.clear();
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? "/" : "") + parts[i];
  return true;
}

// The base folder as an absolute path; empty (nothing may load) unless it names a folder
// below the file system's root.
std::string BaseFolder(const std::string& baseDirectory) {
  std::string base;
  // A base of just "/" normalizes to nothing and is refused as well.
  if (baseDirectory.empty() || (baseDirectory[0] != '/' && baseDirectory[0] != '\\')) return std::string();
  if (!Normalize(baseDirectory, base) || base.empty()) return std::string();
  return "/" + base;
}

// Arguments split at commas outside quotes; a quoted argument loses its quotes.
std::vector<std::wstring> SplitArguments(const std::string& text) {
  // Quote characters stay in the raw text until trimming strips a matching outer pair. Example:
  // "'a,b', 2" gives {"a,b", "2"}.
  std::vector<std::string> raw(1);
  char quote = 0;
  for (char c : text) {
    if (quote) {
      quote = c == quote ? 0 : quote;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == ',') {
      raw.emplace_back();
      continue;
    }
    raw.back() += c;
  }
  std::vector<std::wstring> arguments;
  for (const std::string& r : raw) {
    std::string a = Trim(r);
    if (a.size() >= 2 && (a[0] == '\'' || a[0] == '"') && a.back() == a[0]) a = a.substr(1, a.size() - 2);
    arguments.push_back(Widen(a));
  }
  // Empty or all-blank text yields no arguments rather than one empty argument.
  if (arguments.size() == 1 && Trim(raw[0]).empty()) arguments.clear();
  return arguments;
}

WebAddress Script(const std::string& body) {
  WebAddress address;
  // Decoded first, so "Client.Go(1,%202)" gives the callback Go with arguments {"1", "2"}.
  const std::string code = Trim(PercentDecode(body));
  const std::string prefix = "Client.";
  const size_t open = code.find('(');
  // The last ')' closes the call, so anything after it is dropped; the name may hold only letters,
  // digits and '_'.
  const size_t close = code.rfind(')');
  if (code.compare(0, prefix.size(), prefix) != 0 || open == std::string::npos || close == std::string::npos ||
      close < open) {
    return address;  // no scripts run here
  }
  const std::string name = Trim(code.substr(prefix.size(), open - prefix.size()));
  if (name.empty() || name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_") !=
                          std::string::npos) {
    return address;
  }
  address.kind = AddressKind::kCallback;
  address.callback = name;
  address.arguments = SplitArguments(code.substr(open + 1, close - open - 1));
  return address;
}

// A local path, absolute or relative to the current folder, kept inside the base folder.
WebAddress LocalFile(const std::string& rawPath, bool absolute, const std::string& baseDirectory,
                     const std::string& currentFolder) {
  WebAddress address;
  address.kind = AddressKind::kRefused;
  // Query and fragment are cut before decoding, so an escaped '?' stays part of the name.
  std::string path = rawPath.substr(0, rawPath.find_first_of("?#"));
  path = PercentDecode(path);
  const std::string base = BaseFolder(baseDirectory);
  if (base.empty()) return address;
  std::string normalized;
  if (absolute) {
    if (!Normalize(path, normalized)) return address;
    normalized = "/" + normalized;
    // An absolute path must begin with the base folder followed by '/' and is then made relative
    // to it; the base folder itself fails this test.
    if (normalized.compare(0, base.size() + 1, base + "/") != 0) return address;
    normalized.erase(0, base.size() + 1);
  } else if (!Normalize(currentFolder + path, normalized)) {
    return address;
  }
  if (normalized.empty()) return address;
  address.kind = AddressKind::kFile;
  address.path = normalized;
  return address;
}

}  // namespace

WebAddress ClassifyAddress(const std::string& url, const std::string& baseDirectory, const std::string& currentFolder) {
  const std::string text = Trim(url);
  WebAddress address;
  // Empty text and same-page fragments return a default WebAddress.
  if (text.empty() || text[0] == '#') return address;
  const size_t colon = text.find(':');
  const size_t slash = text.find_first_of("/\\?#");
  // A scheme needs at least two characters before the colon and no '/', '\', '?' or '#' ahead of
  // it, so "C:\a" is not a scheme.
  const bool hasScheme = colon != std::string::npos && colon > 1 && (slash == std::string::npos || colon < slash);
  if (!hasScheme) {
    if (colon == 1) return LocalFile(text, true, "", "");  // a drive letter: never inside our folder
    const bool absolute = text[0] == '/' || text[0] == '\\';
    return LocalFile(text, absolute, baseDirectory, currentFolder);
  }
  const std::string scheme = Lower(text.substr(0, colon));
  const std::string rest = text.substr(colon + 1);
  if (scheme == "javascript") return Script(rest);
  if (scheme == "about") {
    address.kind = Lower(rest) == "blank" ? AddressKind::kBlank : AddressKind::kIgnored;
    return address;
  }
  if (scheme == "file") {
    std::string path = rest;
    if (path.compare(0, 2, "//") == 0) {
      const size_t hostEnd = path.find('/', 2);
      const std::string host = Lower(path.substr(2, hostEnd == std::string::npos ? std::string::npos : hostEnd - 2));
      if (!host.empty() && host != "localhost") {
        address.kind = AddressKind::kRemote;
        return address;
      }
      path = hostEnd == std::string::npos ? "/" : path.substr(hostEnd);
    }
    const bool absolute = !path.empty() && (path[0] == '/' || path[0] == '\\');
    return LocalFile(path, absolute, baseDirectory, currentFolder);
  }
  // Every other scheme, such as http, is remote.
  address.kind = AddressKind::kRemote;
  return address;
}

// Applies the same base check as LocalFile, then realpath resolves links and dots on both sides
// before the prefix test. Files larger than maxBytes fail, and an empty file succeeds with empty
// contents.
bool ReadBaseFile(const std::string& baseDirectory, const std::string& path, std::string& contents, size_t maxBytes) {
  const std::string base = BaseFolder(baseDirectory);
  if (base.empty()) return false;
  const std::string native = zs::win32::PathResolver::Instance().Resolve(Widen(base + "/" + path));
  char realBase[PATH_MAX];
  char realFile[PATH_MAX];
  if (!realpath(base.c_str(), realBase) || !realpath(native.c_str(), realFile)) return false;
  // A link inside the folder must not lead out of it.
  const std::string inside = std::string(realBase) + "/";
  if (std::string(realFile).compare(0, inside.size(), inside) != 0) return false;
  std::ifstream file(realFile, std::ios::binary);
  if (!file) return false;
  file.seekg(0, std::ios::end);
  const std::streamoff size = file.tellg();
  if (size < 0 || static_cast<unsigned long long>(size) > maxBytes) return false;
  file.seekg(0);
  contents.assign(static_cast<size_t>(size), '\0');
  return static_cast<bool>(file.read(contents.data(), size)) || size == 0;
}

}  // namespace web
