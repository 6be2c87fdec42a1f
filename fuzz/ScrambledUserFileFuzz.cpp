// Any bytes as the scrambled form ("e" file) of the player's files: they are unscrambled on
// reading and loaded as the player list and the options; with scrambling on, whatever loads
// saves back scrambled and loads again the same. A file that does not load is kept aside.
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "fuzz/FuzzFolder.h"
#include "platform/win32/Utf8.h"
#include "shell/files/FileSystemWin32.h"
#include "shell/settings/OptionList.h"
#include "shell/settings/PlayerList.h"

namespace {

zs::FileSystemWin32* gFiles = nullptr;

// Each input starts from a folder holding only its own files.
void ClearFolder() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(zs::fuzz::Folder(), error))
    std::filesystem::remove_all(entry.path(), error);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gFiles = new zs::FileSystemWin32;
  gFiles->SetGameFolder(Utf8ToWide(zs::fuzz::Folder()) + L"/game");
  gFiles->SetUserFolder(Utf8ToWide(zs::fuzz::Folder()).c_str());
  gFiles->SetScrambleUserFiles(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ClearFolder();
  zs::fuzz::WriteInput("players.xmle", data, size);
  zs::fuzz::WriteInput("options.cfge", data, size);

  zs::PlayerList players(gFiles);
  players.SetFileName(L"players.xml");
  if (players.Load()) {
    if (!players.Save()) abort();
    zs::PlayerList again(gFiles);
    again.SetFileName(L"players.xml");
    if (!again.Load() || again.GetSortedNames().size() > players.GetNames().size()) abort();
  } else {
    players.AddPlayer(L"Ann");
    players.Save();  // only over a kept-aside copy
  }

  zs::OptionList options(gFiles);
  options.SetPath(L"options.cfg");
  const bool loaded = options.Load();
  options.SetValue(0, L"64");
  const bool saved = options.Save();
  if (loaded && !saved) abort();
  if (saved) {
    zs::OptionList again(gFiles);
    again.SetPath(L"options.cfg");
    if (!again.Load() || again.GetValue(0) != L"64") abort();
  }
  return 0;
}
