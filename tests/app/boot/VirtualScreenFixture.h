// Child processes and a virtual X server of a test's own: the game program or this test program
// run on a screen of a chosen size, and what reached that screen is read back from the server.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace zs::apptest {

// Starts a program found on the path, with extra environment settings (they come first, so
// they win over the test's own) and its standard files as the test's; its id, or -1.
pid_t SpawnProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& settings);
// Waits up to the limit for the child to end; true when it did (its status is then in status).
bool WaitForChild(pid_t child, std::chrono::milliseconds limit, int& status);
// Kills and reaps a child not yet reaped, and marks it so.
void StopChild(pid_t& child);

// Whatever a failed check leaves running goes with the test.
struct Children {
  ~Children() {
    StopChild(game);
    StopChild(server);
  }
  pid_t server = -1, game = -1;
};

// Whether the virtual X server is installed.
bool VirtualServerInstalled();
// A virtual X server with one screen ("1024x768x24") on a display number it picks itself; the
// display's name (":N"), or empty.
std::string StartVirtualServer(pid_t& server, const std::string& screen);

// Where a top-level window lies on its screen (no window manager: the root's mapped children).
struct ScreenWindow {
  int x = 0, y = 0, width = 0, height = 0;
};
std::vector<ScreenWindow> ShownWindows(const std::string& display);

// A part of the screen as the server holds it, as 0xRRGGBB.
struct ScreenPicture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};
// The whole screen when width or height is 0; empty when the server cannot be read.
ScreenPicture ReadScreen(const std::string& display, int x = 0, int y = 0, int width = 0, int height = 0);

// Moves the server's pointer to a screen point, as a hand on the mouse does; false when the
// server cannot be reached.
bool MovePointer(const std::string& display, int x, int y);

// A test whose window must be the first of its process, on a screen of its own: run by the test
// program, it starts a virtual server with that screen, runs the one test again in a child
// program on it with the extra settings, and checks that the child passed (kRanInChild); in that
// child it gives the display's name (kOnOwnScreen), and the test goes on there.
enum class OwnScreen { kOnOwnScreen, kRanInChild, kNoServer };
OwnScreen RunOnOwnScreen(const std::string& screen, const std::vector<std::string>& settings, std::string& display);

}  // namespace zs::apptest
