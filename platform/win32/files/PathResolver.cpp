#include "platform/win32/files/PathResolver.h"

#include <dirent.h>
#include <sys/stat.h>

#include <vector>

#include "platform/win32/Utf8.h"

namespace zs::win32 {

namespace {

// Letter case folding for the 0..255 range the game's names use, written out so that no
// locale is involved.
wchar_t FoldCase(wchar_t c) {
  if (c >= L'A' && c <= L'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  return c;
}

std::wstring Fold(const std::wstring& text) {
  std::wstring folded(text);
  for (auto& c : folded) c = FoldCase(c);
  return folded;
}

std::string Join(const std::string& directory, const std::string& name) {
  if (directory.empty()) return name;
  if (directory.back() == '/') return directory + name;
  return directory + "/" + name;
}

bool Exists(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

std::vector<std::wstring> SplitComponents(const std::wstring& path) {
  std::vector<std::wstring> components;
  std::wstring current;
  for (wchar_t c : path) {
    if (c == L'\\' || c == L'/') {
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

PathResolver& PathResolver::Instance() {
  static PathResolver resolver;
  return resolver;
}

std::string PathResolver::Resolve(const std::wstring& path) {
  const bool absolute = !path.empty() && (path[0] == L'\\' || path[0] == L'/');
  std::string current = absolute ? "/" : "";
  bool missing = false;  // below a missing component nothing can exist
  for (const auto& component : SplitComponents(path)) {
    std::string native = WideToUtf8(component);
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
    auto entry = known->second.names.find(folded);
    if (entry != known->second.names.end() && Exists(Join(directory, entry->second))) return entry->second;
    if (entry == known->second.names.end() && StillCurrent(known->second, directory)) return std::nullopt;
  }
  // Not known, gone since, or the directory may have changed: look again.
  Listing fresh = ReadListing(directory);
  auto entry = fresh.names.find(folded);
  std::optional<std::string> result;
  if (entry != fresh.names.end()) result = entry->second;
  listings[directory] = std::move(fresh);
  return result;
}

// A listing is still whole when the directory has not changed since, and it was read well
// after its last change: file times are coarse, so a change in the same tick as the reading
// could otherwise go unseen.
bool PathResolver::StillCurrent(const Listing& listing, const std::string& directory) {
  struct stat info;
  if (stat(directory.c_str(), &info) != 0) return false;
  if (info.st_ctim.tv_sec != listing.modified.tv_sec || info.st_ctim.tv_nsec != listing.modified.tv_nsec) return false;
  return listing.readAt.tv_sec - listing.modified.tv_sec >= 2;
}

PathResolver::Listing PathResolver::ReadListing(const std::string& directory) {
  Listing listing;
  struct stat info;
  if (stat(directory.c_str(), &info) == 0) listing.modified = info.st_ctim;
  clock_gettime(CLOCK_REALTIME, &listing.readAt);
  DIR* dir = opendir(directory.c_str());
  if (dir == nullptr) return listing;
  while (const dirent* entry = readdir(dir)) {
    const std::string real = entry->d_name;
    if (real == "." || real == "..") continue;
    listing.names.emplace(Fold(Utf8ToWide(real)), real);
  }
  closedir(dir);
  return listing;
}

}  // namespace zs::win32
