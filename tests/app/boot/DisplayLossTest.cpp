// The game program on a virtual X server that is stopped under it: the game ends soon after its
// display goes, and its single-instance lock does not outlive it.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/window/DisplayLoss.h"
#include "tests/app/GameRunFixture.h"
#include "tests/app/boot/VirtualScreenFixture.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using zs::apptest::Children;
using zs::apptest::ShownWindows;
using zs::apptest::SpawnProgram;
using zs::apptest::StartVirtualServer;
using zs::apptest::StopChild;
using zs::apptest::WaitForChild;

class DisplayLoss : public zs::apptest::GameRun {};

TEST_F(DisplayLoss, TheGameEndsWhenItsXServerStopsAndLeavesNoLockBehind) {
  const fs::path program = bin_ / "Velas3";
  ASSERT_TRUE(fs::exists(program)) << "no game program in " << bin_;
  Children children;
  pid_t& server = children.server;
  const std::string display = StartVirtualServer(server, "1024x768x24");
  ASSERT_FALSE(display.empty()) << "no virtual X server";
  // The window's plain X11 framebuffer: the virtual server's GL (which can crash under the
  // sanitizers) is not what is tested here.
  pid_t& game = children.game;
  game = SpawnProgram({program.string()}, {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                                    "SDL_FRAMEBUFFER_ACCELERATION=0", "SDL_RENDER_DRIVER=software"});
  ASSERT_GT(game, 0);
  int status = 0;
  bool shown = false;
  for (auto until = Clock::now() + std::chrono::seconds(60); !shown && Clock::now() < until;) {
    shown = !ShownWindows(display).empty();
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
  const bool ended = WaitForChild(game, std::chrono::seconds(10), status);
  if (ended) game = -1;
  StopChild(game);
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
