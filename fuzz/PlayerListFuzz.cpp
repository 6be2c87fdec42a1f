// Any bytes as a player list: loading and saving must stay memory-safe, and a saved list must
// load back with the same players.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "fuzz/FolderFiles.h"
#include "fuzz/FuzzFolder.h"
#include "shell/files/FileSystemWin32.h"
#include "shell/settings/PlayerList.h"

namespace {

std::vector<std::wstring> UniqueSorted(std::vector<std::wstring> names) {
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zs::fuzz::WriteInput("players.xml", data, size);
  static zs::FileSystemWin32* files = new zs::fuzz::FolderFiles;
  zs::PlayerList list(files);
  list.SetFileName(L"players.xml");
  if (!list.Load()) {
    // A list that does not load is kept aside; the next input starts without the copy.
    std::remove((zs::fuzz::Folder() + "/players.xml.damaged").c_str());
    return 0;
  }
  list.GetCurrentPlayerId();
  if (!list.Save()) abort();
  zs::PlayerList again(files);
  again.SetFileName(L"players.xml");
  if (!again.Load()) abort();
  if (UniqueSorted(list.GetNames()) != again.GetNames()) abort();
  return 0;
}
