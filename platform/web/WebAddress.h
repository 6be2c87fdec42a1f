// What an address a page or the game asks for means to an engine that loads only the game's
// own files: a file inside the game folder, a page callback, or something it will not fetch.
#pragma once

#include <string>
#include <vector>

namespace web {

enum class AddressKind {
  kFile,      // a file inside the base folder; path is relative to it with "/" separators
  kRemote,    // anything on a network: never fetched
  kRefused,   // a local path outside the base folder, or no base folder at all
  kCallback,  // "javascript:Client.NAME(arguments)": a call back into the game
  kIgnored,   // other script addresses and in-page anchors
  kBlank,     // "about:blank"
};

struct WebAddress {
  AddressKind kind = AddressKind::kIgnored;
  std::string path;
  std::string callback;
  std::vector<std::wstring> arguments;
};

// currentFolder is the folder of the page showing, relative to the base folder ("" or "a/b/").
WebAddress ClassifyAddress(const std::string& url, const std::string& baseDirectory, const std::string& currentFolder);

// Reads a classified file; false when it cannot be read or, once links are followed, lies
// outside the base folder. Files above maxBytes are refused.
bool ReadBaseFile(const std::string& baseDirectory, const std::string& path, std::string& contents,
                  size_t maxBytes = 16u << 20);

}  // namespace web
