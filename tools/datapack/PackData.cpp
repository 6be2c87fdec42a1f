// zs_pack_data <output.zip> [--exclude <relative path>]... <folder>...
// Packs the data folders into the game's data archive with the archive password (the build's
// setting, or ZS_ARCHIVE_PASSWORD from the environment). The password is never printed.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/files/ArchivePassword.h"
#include "tools/datapack/DataPacker.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: zs_pack_data <output.zip> [--exclude <path>]... <folder>...\n");
    return 2;
  }
  const std::string output = argv[1];
  std::vector<std::string> excluded;
  std::vector<std::string> folders;
  for (int i = 2; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--exclude" && i + 1 < argc) {
      excluded.push_back(argv[++i]);
    } else {
      folders.push_back(argument);
    }
  }
  // Written beside the output and renamed over it, so a failed run leaves the old archive.
  const std::string temporary = output + ".tmp";
  zs::tools::DataPacker packer;
  bool ok = packer.Create(temporary, zs::GetArchivePassword());
  for (const auto& folder : folders) {
    if (ok && !packer.AddFolder(folder, excluded)) {
      std::fprintf(stderr, "zs_pack_data: cannot pack folder %s\n", folder.c_str());
      ok = false;
    }
  }
  ok = packer.Close() && ok;
  std::error_code error;
  if (ok) std::filesystem::rename(temporary, output, error);
  if (!ok || error) {
    std::filesystem::remove(temporary, error);
    std::fprintf(stderr, "zs_pack_data: cannot write %s\n", output.c_str());
    return 1;
  }
  return 0;
}
