// The game program on a virtual X server that is stopped under it: the game ends soon after its
// display goes, and its single-instance lock does not outlive it.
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

#include "GameRunFixture.h"
#include "platform/window/DisplayLoss.h"
// Last: its macros (None, Bool, Status) would reach the headers above.
#include <X11/Xlib.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::vector<std::string> Environment(const std::vector<std::string>& settings) {
  std::vector<std::string> environment(settings);
  for (char** entry = environ; *entry != nullptr; ++entry) environment.emplace_back(*entry);
  return environment;
}

pid_t Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& settings,
            posix_spawn_file_actions_t* actions = nullptr) {
  std::vector<std::string> environment = Environment(settings);
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::vector<std::string> args(arguments);
  std::vector<char*> argv;
  for (std::string& argument : args) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, argv[0], actions, nullptr, argv.data(), envp.data()) != 0) return -1;
  return child;
}

// Waits up to the time for the child to end; true when it did (its status is then in status).
bool WaitFor(pid_t child, std::chrono::milliseconds limit, int& status) {
  const auto until = Clock::now() + limit;
  while (Clock::now() < until) {
    if (waitpid(child, &status, WNOHANG) == child) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

// Kills and reaps a child not yet reaped, and marks it so.
void Stop(pid_t& child) {
  int status = 0;
  if (child <= 0) return;
  if (waitpid(child, &status, WNOHANG) != child) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
  }
  child = -1;
}

// Whatever a failed check leaves running goes with the test.
struct Children {
  ~Children() {
    Stop(game);
    Stop(server);
  }
  pid_t server = -1, game = -1;
};

// A virtual X server on a display number it picks itself; the number, or -1.
int StartServer(pid_t& server) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 9);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  server = Spawn({"Xvfb", "-displayfd", "9", "-nolisten", "tcp", "-screen", "0", "1024x768x24"}, {}, &actions);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  std::string number;
  char c = 0;
  while (read(pipeEnds[0], &c, 1) == 1 && c != '\n') number += c;
  close(pipeEnds[0]);
  return server > 0 && !number.empty() ? std::stoi(number) : -1;
}

// The game's window is on the server: the root has a child (no window manager runs there).
bool GameWindowShown(const std::string& display) {
  Display* connection = XOpenDisplay(display.c_str());
  if (!connection) return false;
  ::Window root = 0, parent = 0;
  ::Window* children = nullptr;
  unsigned count = 0;
  XQueryTree(connection, DefaultRootWindow(connection), &root, &parent, &children, &count);
  if (children) XFree(children);
  XCloseDisplay(connection);
  return count > 0;
}

class DisplayLoss : public zs::apptest::GameRun {};

TEST_F(DisplayLoss, TheGameEndsWhenItsXServerStopsAndLeavesNoLockBehind) {
  const fs::path program = bin_ / "Velas3";
  ASSERT_TRUE(fs::exists(program)) << "no game program in " << bin_;
  Children children;
  pid_t& server = children.server;
  const int number = StartServer(server);
  ASSERT_GE(number, 0) << "no virtual X server";
  const std::string display = ":" + std::to_string(number);
  // The window's plain X11 framebuffer: the virtual server's GL (which can crash under the
  // sanitizers) is not what is tested here.
  pid_t& game = children.game;
  game = Spawn({program.string()}, {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                                    "SDL_FRAMEBUFFER_ACCELERATION=0", "SDL_RENDER_DRIVER=software"});
  ASSERT_GT(game, 0);
  int status = 0;
  bool shown = false;
  for (auto until = Clock::now() + std::chrono::seconds(60); !shown && Clock::now() < until;) {
    shown = GameWindowShown(display);
    if (!shown) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_TRUE(shown) << "the game's window never came up";
  // A few frames on the display before it goes.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  ASSERT_NE(waitpid(game, &status, WNOHANG), game) << "the game ended before its display went";
  kill(server, SIGTERM);
  waitpid(server, &status, 0);
  server = -1;
  // The fault: the process spun for ever. A generous bound, not a measure of speed.
  const bool ended = WaitFor(game, std::chrono::seconds(10), status);
  if (ended) game = -1;
  Stop(game);
  ASSERT_TRUE(ended) << "the game did not end once its display had gone";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == winlayer::kDisplayLostExitStatus)
      << "ended by the display loss, not by a crash (status " << status << ")";

  // The next start may take the lock.
  const int lock = open((user_ + "/Velas3.lock").c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(lock, 0);
  EXPECT_EQ(flock(lock, LOCK_EX | LOCK_NB), 0) << "the lock outlived the game";
  close(lock);
}

}  // namespace
