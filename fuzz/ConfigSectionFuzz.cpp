// Any bytes as a settings file: loading, editing and saving a section must stay memory-safe,
// and a saved section must load back with the same keys.
#include <cstdlib>

#include "fuzz/FolderFiles.h"
#include "fuzz/FuzzFolder.h"
#include "shell/files/FileSystemWin32.h"
#include "shell/settings/ConfigSection.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zs::fuzz::WriteInput("options.cfg", data, size);
  static zs::FileSystemWin32* files = new zs::fuzz::FolderFiles;
  zs::ConfigSection section(L"options.cfg", files);
  section.Load(L"main");
  section.GetInt(L"volume", 0);
  section.GetColor(L"tint", zs::Color());
  section.SetString(L"added", L"1");
  if (!section.Save()) abort();
  zs::ConfigSection again(L"options.cfg", files);
  again.Load(L"main");
  if (again.GetString(L"added", L"") != L"1") abort();
  return 0;
}
