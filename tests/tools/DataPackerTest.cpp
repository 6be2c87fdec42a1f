/*
 * Packs folders into a password-protected archive, through the packer class and through its
 * program, and checks the results by running Info-ZIP unzip in a shell inside a per-test temporary
 * folder.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tools/datapack/DataPacker.h"

namespace fs = std::filesystem;

namespace {

class DataPackerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zs_pack_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root = pattern;
  }
  void TearDown() override { fs::remove_all(root); }
  void Write(const std::string& name, const std::string& bytes) {
    fs::create_directories((root / name).parent_path());
    std::ofstream(root / name, std::ios::binary) << bytes;
  }
  // Paths inside commands are relative to root; the result is std::system's status, zero when the
  // shell command succeeded.
  int Run(const std::string& command) { return std::system(("cd '" + root.string() + "' && " + command).c_str()); }

  fs::path root;
};

// Info-ZIP's unzip checks every entry's decryption and CRC.
TEST_F(DataPackerTest, PackedFoldersPassUnzipWithThePasswordOnly) {
  Write("data/CFG/vendor.cfg", "[vendor]\nname=Zuvo\n");
  Write("data/xml/Big.xml", std::string(100000, 'q'));
  Write("data/empty.txt", "");
  Write("data/CMakeLists.txt", "build file");
  zs::tools::DataPacker packer;
  ASSERT_TRUE(packer.Create((root / "data.zip").string(), "abcd"));
  ASSERT_TRUE(packer.AddFolder((root / "data").string(), {"CMakeLists.txt"}));
  ASSERT_TRUE(packer.Close());
  EXPECT_EQ(Run("unzip -t -qq -P abcd data.zip"), 0);
  // A password differing in one letter must fail the test of the archive.
  EXPECT_NE(Run("unzip -t -qq -P abce data.zip >/dev/null 2>&1"), 0);
  // Entries are named relative to the packed folder, without its "data/" prefix.
  EXPECT_EQ(Run("unzip -l data.zip | grep -q 'CFG/vendor.cfg'"), 0);
  EXPECT_NE(Run("unzip -l data.zip | grep -q CMakeLists"), 0);
  EXPECT_EQ(Run("test \"$(unzip -p -P abcd data.zip xml/Big.xml | wc -c)\" = 100000"), 0);
}

// The program takes the password from the environment and never prints it.
TEST_F(DataPackerTest, ProgramPacksWithThePasswordSetting) {
  Write("data/a.txt", "alpha");
  const std::string program = ZS_PACK_DATA_PROGRAM;
  ASSERT_EQ(Run("ZS_ARCHIVE_PASSWORD=pqrs '" + program + "' out.zip data > log.txt 2>&1"), 0);
  EXPECT_EQ(Run("unzip -t -qq -P pqrs out.zip"), 0);
  EXPECT_EQ(Run("test \"$(unzip -p -P pqrs out.zip a.txt)\" = alpha"), 0);
  EXPECT_NE(Run("'" + program + "' out.zip missing_folder > log.txt 2>&1"), 0);
  EXPECT_EQ(Run("unzip -t -qq -P pqrs out.zip"), 0);  // a failed run keeps the old archive
  EXPECT_NE(Run("grep -q pqrs log.txt"), 0);
}

}  // namespace
