/*
 * Gives each test a new folder, made by mkdtemp under /tmp, as its current directory; TearDown
 * returns to the directory saved in SetUp before deleting the folder and all it holds. Files are
 * written with a slash, while PathOf joins folder and name with a backslash.
 */
#include "tests/zuvoflash/MovieFolderFixture.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

void MovieFolder::SetUp() {
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof(cwd)), nullptr);
  previous_ = cwd;
  char pattern[] = "/tmp/zs_movies_XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  folder_ = pattern;
  ASSERT_EQ(chdir(folder_.c_str()), 0);
}

void MovieFolder::TearDown() {
  ASSERT_EQ(chdir(previous_.c_str()), 0);
  std::filesystem::remove_all(folder_);
}

std::wstring MovieFolder::PathOf(const std::string& name) const {
  const std::string path = folder_ + "\\" + name;
  return std::wstring(path.begin(), path.end());
}

std::wstring MovieFolder::PutMovie(const std::string& name, const SwfSpec& spec) {
  EXPECT_TRUE(WriteSwf(folder_ + "/" + name, spec));
  return PathOf(name);
}

void MovieFolder::PutFile(const std::string& name, const std::string& bytes) {
  std::ofstream file(folder_ + "/" + name, std::ios::binary | std::ios::trunc);
  file << bytes;
}
