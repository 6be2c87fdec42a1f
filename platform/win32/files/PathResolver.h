// Turns the Windows-style paths the game uses ("\" separators, any letter case) into paths of
// this system: each component is matched case-insensitively against its directory.
#pragma once

#include <ctime>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace zs::win32 {

class PathResolver {
 public:
  static PathResolver& Instance();

  // The native path: "\" becomes "/", a component that exists under another letter case takes
  // that spelling, and components that do not exist stay as written (so new files get them).
  std::string Resolve(const std::wstring& path);

 private:
  struct Listing {
    std::unordered_map<std::wstring, std::string> names;  // folded name -> real name
    timespec modified{};  // the directory's change time when it was read
    timespec readAt{};
  };

  std::optional<std::string> FindInDirectory(const std::string& directory, const std::wstring& name);
  static bool StillCurrent(const Listing& listing, const std::string& directory);
  static Listing ReadListing(const std::string& directory);

  std::mutex lock;
  std::unordered_map<std::string, Listing> listings;  // directory -> its entries, last seen
};

}  // namespace zs::win32
