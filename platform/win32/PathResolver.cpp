/*
 * Turns a path written with either slash into one the file system accepts. Each component that
 * does not exist as written is matched against its directory's entries, ignoring letter case.
 * Directory listings are cached in the single shared instance behind a mutex and are read again
 * when a cached name no longer exists. The UTF-8 conversions here treat each wide character as one
 * code point and keep invalid bytes as characters 0..255.
 */
#include "platform/win32/PathResolver.h"

#include <dirent.h>
#include <sys/stat.h>

#include <vector>

namespace zs::win32 {

namespace {

// Letter case folding for the 0..255 range the game's names use, written out so that no
// locale is involved.
wchar_t FoldCase(wchar_t c) {
  if (c >= L'A' && c <= L'Z') return c + 32;
  // Only ASCII and the 0xC0..0xDE block fold, each up by 32; other characters, including those
  // above 255, compare as they are.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  return c;
}

std::wstring Fold(const std::wstring& text) {
  std::wstring folded(text);
  for (auto& c : folded) c = FoldCase(c);
  return folded;
}

void AppendUtf8(std::string& out, char32_t c) {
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

// Length of the UTF-8 sequence starting at i, or 0 when it is not valid UTF-8.
size_t Utf8SequenceLength(const std::string& text, size_t i, char32_t& value) {
  const auto lead = static_cast<unsigned char>(text[i]);
  // ASCII leads also get length 0, and the caller then stores the byte itself, which gives the
  // same character. Leads 0x80..0xC1 could only start invalid or overlong sequences.
  size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (lead >= 0xF5 || length == 0 || i + length > text.size()) return 0;
  value = lead & (0x3F >> (length - 1));
  for (size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) return 0;
    value = (value << 6) | (next & 0x3F);
  }
  // Two-byte overlongs are already excluded by the 0xC2 lead limit.
  const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
  if (overlong || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  return length;
}

std::string Join(const std::string& directory, const std::string& name) {
  if (directory.empty()) return name;
  if (directory.back() == '/') return directory + name;
  return directory + "/" + name;
}

bool Exists(const std::string& path) {
  struct stat info;
  // lstat, so a symbolic link counts as existing even when its target does not.
  return lstat(path.c_str(), &info) == 0;
}

std::vector<std::wstring> SplitComponents(const std::wstring& path) {
  std::vector<std::wstring> components;
  std::wstring current;
  for (wchar_t c : path) {
    if (c == L'\\' || c == L'/') {
      // Doubled or trailing slashes leave no empty components.
      if (!current.empty()) components.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) components.push_back(current);
  return components;
}

}  // namespace

std::string WideToUtf8(const std::wstring& text) {
  std::string out;
  out.reserve(text.size());
  for (wchar_t c : text) {
    const auto value = static_cast<char32_t>(c);
    // Surrogate values and values beyond the Unicode range become '?'.
    const bool valid = value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
    AppendUtf8(out, valid ? value : U'?');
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
      // Bytes that are not valid UTF-8 become the character of the same value.
      out += static_cast<wchar_t>(static_cast<unsigned char>(text[i]));
      ++i;
    } else {
      out += static_cast<wchar_t>(value);
      i += length;
    }
  }
  return out;
}

PathResolver& PathResolver::Instance() {
  static PathResolver resolver;
  return resolver;
}

std::string PathResolver::Resolve(const std::wstring& path) {
  // A leading slash of either kind keeps the result absolute. Otherwise the result is relative to
  // the working directory, and an empty path gives ".".
  const bool absolute = !path.empty() && (path[0] == L'\\' || path[0] == L'/');
  std::string current = absolute ? "/" : "";
  bool missing = false;  // below a missing component nothing can exist
  for (const auto& component : SplitComponents(path)) {
    std::string native = WideToUtf8(component);
    // Exact names are tried first, and only a missing one is looked up ignoring case:
    // "Data\Maps\A.txt" on a disk holding data/maps/a.txt becomes "data/maps/a.txt". "." and "..",
    // and every component from the first one not found onward, are kept as written.
    if (!missing && component != L"." && component != L"..") {
      if (!Exists(Join(current, native))) {
        auto found = FindInDirectory(current.empty() ? "." : current, component);
        if (found) {
          native = *found;
        } else {
          missing = true;
        }
      }
    }
    current = Join(current, native);
  }
  return current.empty() ? "." : current;
}

std::optional<std::string> PathResolver::FindInDirectory(const std::string& directory,
                                                         const std::wstring& name) {
  const std::wstring folded = Fold(name);
  std::lock_guard<std::mutex> guard(lock);
  auto known = listings.find(directory);
  if (known != listings.end()) {
    auto entry = known->second.find(folded);
    // A cached match is used only if it still exists on disk.
    if (entry != known->second.end() && Exists(Join(directory, entry->second))) return entry->second;
  }
  // Not known, or gone since: the directory may have changed, so look again.
  Listing fresh = ReadListing(directory);
  auto entry = fresh.find(folded);
  std::optional<std::string> result;
  if (entry != fresh.end()) result = entry->second;
  // The fresh listing replaces the cached one, even when the directory could not be opened and the
  // listing is empty.
  listings[directory] = std::move(fresh);
  return result;
}

PathResolver::Listing PathResolver::ReadListing(const std::string& directory) {
  Listing listing;
  DIR* dir = opendir(directory.c_str());
  if (dir == nullptr) return listing;
  while (const dirent* entry = readdir(dir)) {
    const std::string real = entry->d_name;
    if (real == "." || real == "..") continue;
    // When two entries fold to the same key, emplace keeps the first one readdir returned.
    listing.emplace(Fold(Utf8ToWide(real)), real);
  }
  closedir(dir);
  return listing;
}

}  // namespace zs::win32
