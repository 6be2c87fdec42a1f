// For a benchmark that runs the whole game: a private user folder whose options ask for a window,
// and the build's game folder as the current one, both restored afterwards.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

class GameFolders {
 public:
  explicit GameFolders(const char* gameFolder) {
    namespace fs = std::filesystem;
    char pattern[] = "/tmp/zs_bench_game_XXXXXX";
    if (!mkdtemp(pattern)) return;
    user_ = pattern;
    setenv("XDG_DATA_HOME", user_.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", user_.c_str(), 1);
    const fs::path players = fs::path(user_) / "Zuvo" / "Velas3";
    fs::create_directories(players);
    std::ofstream(players / "options.cfg") << "[main]\nfullScreen=false\n";
    previous_ = fs::current_path();
    fs::current_path(gameFolder);
  }
  ~GameFolders() {
    std::error_code error;
    if (!previous_.empty()) std::filesystem::current_path(previous_, error);
    if (!user_.empty()) std::filesystem::remove_all(user_, error);
  }
  GameFolders(const GameFolders&) = delete;
  GameFolders& operator=(const GameFolders&) = delete;

 private:
  std::string user_;
  std::filesystem::path previous_;
};
