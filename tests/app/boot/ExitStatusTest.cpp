// The game program's exit status: a start-up that fails (a second instance, no display) ends
// with a non-zero status, so scripts and launchers can tell it from a normal end.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/app/GameRunFixture.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the program with the extra environment settings; the exit status, or -1 when it did not
// end within a minute (it is then killed).
int RunProgram(const fs::path& program, const std::vector<std::string>& settings) {
  std::vector<std::string> environment(settings);
  for (char** entry = environ; *entry != nullptr; ++entry) environment.emplace_back(*entry);
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string path = program.string();
  char* argv[] = {path.data(), nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, path.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return -2;
  int status = 0;
  for (int waited = 0; waited < 600; ++waited) {
    if (waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -3;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  return -1;
}

class ExitStatus : public zs::apptest::GameRun {};

TEST_F(ExitStatus, FailedStartUpsEndWithANonZeroStatus) {
  const fs::path program = bin_ / "Velas3";
  ASSERT_TRUE(fs::exists(program)) << "no game program in " << bin_;
  // Settings come first in the environment, so they win over the test's own.
  EXPECT_EQ(RunProgram(program, {"SDL_VIDEODRIVER=no-such-driver"}), 1) << "no display";

  const int other = open((user_ + "/Velas3.lock").c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(other, 0);
  ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
  EXPECT_EQ(RunProgram(program, {}), 1) << "second instance";
  close(other);
}

}  // namespace
