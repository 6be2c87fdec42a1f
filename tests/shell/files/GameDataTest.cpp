/*
 * Packs the repository's assets folder into a temporary data.zip using the archive password
 * setting, then opens it through FileSystemWin32 and loads the vendor config through
 * ConfigSection. The game folder holds no loose files, so the archive alone must supply the data.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "FileTestFixture.h"
#include "shell/files/ArchivePassword.h"
#include "shell/files/FileSystemWin32.h"
#include "shell/settings/ConfigSection.h"
#include "tools/datapack/DataPacker.h"

namespace {

// The demo data packed with the archive password setting reads back through the archive alone.
TEST(GameDataTest, DemoDataPacksAndItsVendorIsReadThroughTheArchive) {
  // The build must define ZS_SOURCE_DIR as the source root.
  const std::filesystem::path source = ZS_SOURCE_DIR;
  zs::test::TempFolder game;
  zs::tools::DataPacker packer;
  ASSERT_TRUE(packer.Create((game.Path() / "data.zip").string(), zs::GetArchivePassword()));
  ASSERT_TRUE(packer.AddFolder((source / "assets").string(), {"CMakeLists.txt"}));
  ASSERT_TRUE(packer.Close());

  zs::FileSystemWin32 files;
  files.SetGameFolder(game.Wide());
  files.SetUserFolder(nullptr);
  files.OpenArchive(L"data.zip", zs::GetArchivePassword().c_str());
  zs::ConfigSection vendor(L"CFG\\vendor.cfg", &files);
  ASSERT_TRUE(vendor.Load(L"vendor"));
  EXPECT_EQ(vendor.GetString(L"name", L""), L"Zuvo");
  zs::ByteBuffer buffer;
  // The excluded CMakeLists.txt is neither packed nor present as a loose file, so it is not found.
  EXPECT_FALSE(files.ReadFile(buffer, L"CMakeLists.txt"));
}

}  // namespace
