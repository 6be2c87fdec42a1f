/*
 * Starts and stops child processes and a virtual X server, and reads back what that server shows.
 * Spawn builds the argument and environment arrays for both SpawnProgram and StartVirtualServer;
 * the latter adds file actions so the server reports its display number through a pipe.
 * ShownWindows, ReadScreen and MovePointer each open a short-lived connection to the named display
 * and close it on return. RunOnOwnScreen ties these together: the parent starts a server, reruns
 * the current test in a child on that display and checks its exit status, while the child returns
 * the display at once.
 */
#include "VirtualScreenFixture.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

// Last: its macros (None, Bool, Status) would reach the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace zs::apptest {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Set in the child that runs a test on its own screen: the screen's display.
constexpr const char* kOwnScreen = "ZS_TEST_OWN_SCREEN";

pid_t Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& settings,
            posix_spawn_file_actions_t* actions) {
  // Local string copies keep the char pointers given to posix_spawnp valid until it returns; the
  // extra settings sit ahead of the inherited entries.
  std::vector<std::string> environment(settings);
  for (char** entry = environ; *entry != nullptr; ++entry) environment.emplace_back(*entry);
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::vector<std::string> args(arguments);
  std::vector<char*> argv;
  for (std::string& argument : args) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  // posix_spawnp searches PATH for argv[0]; a nonzero result means no child was created, reported
  // as -1.
  if (posix_spawnp(&child, argv[0], actions, nullptr, argv.data(), envp.data()) != 0) return -1;
  return child;
}

// A connection to the display that closes itself.
struct Connection {
  // x is null when the display cannot be opened; every caller checks it before use.
  explicit Connection(const std::string& display) : x(XOpenDisplay(display.c_str())) {}
  ~Connection() {
    if (x) XCloseDisplay(x);
  }
  // Copying is deleted so two objects never close the same display.
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ::Display* x;
};

}  // namespace

pid_t SpawnProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& settings) {
  return Spawn(arguments, settings, nullptr);
}

// Polls with WNOHANG every 20 ms rather than blocking, so a hung child cannot hold the test past
// the limit.
bool WaitForChild(pid_t child, std::chrono::milliseconds limit, int& status) {
  const auto until = Clock::now() + limit;
  while (Clock::now() < until) {
    if (waitpid(child, &status, WNOHANG) == child) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

void StopChild(pid_t& child) {
  int status = 0;
  // An id of zero or below means never started or already reaped, so nothing is done.
  if (child <= 0) return;
  if (waitpid(child, &status, WNOHANG) != child) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
  }
  child = -1;
}

bool VirtualServerInstalled() {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "");
  // Each colon-separated PATH folder is checked for an executable Xvfb; empty entries are skipped
  // and an unset PATH finds nothing.
  for (std::string folder; std::getline(folders, folder, ':');) {
    if (!folder.empty() && access((fs::path(folder) / "Xvfb").c_str(), X_OK) == 0) return true;
  }
  return false;
}

std::string StartVirtualServer(pid_t& server, const std::string& screen) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return std::string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The pipe's write end becomes descriptor 9 in the server, the number passed with -displayfd.
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 9);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  server = Spawn({"Xvfb", "-displayfd", "9", "-nolisten", "tcp", "-screen", "0", screen}, {}, &actions);
  posix_spawn_file_actions_destroy(&actions);
  // Closing the parent's write end lets the read below see end of file if the server exits without
  // writing.
  close(pipeEnds[1]);
  // The server writes its number once it takes connections (or nothing, when it fails).
  std::string number;
  // For a server that picks display 1 and writes "1\n", the loop collects "1" and the function
  // returns ":1".
  char c = 0;
  while (read(pipeEnds[0], &c, 1) == 1 && c != '\n') number += c;
  close(pipeEnds[0]);
  return server > 0 && !number.empty() ? ":" + number : std::string();
}

std::vector<ScreenWindow> ShownWindows(const std::string& display) {
  std::vector<ScreenWindow> shown;
  Connection connection(display);
  if (!connection.x) return shown;
  ::Window root = 0, parent = 0;
  ::Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(connection.x, DefaultRootWindow(connection.x), &root, &parent, &children, &count)) return shown;
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(connection.x, children[i], &attributes) && attributes.map_state == IsViewable)
      shown.push_back({attributes.x, attributes.y, attributes.width, attributes.height});
  }
  // The list from XQueryTree is allocated by Xlib and must be released with XFree.
  if (children) XFree(children);
  return shown;
}

ScreenPicture ReadScreen(const std::string& display, int x, int y, int width, int height) {
  ScreenPicture picture;
  Connection connection(display);
  if (!connection.x) return picture;
  const ::Window root = DefaultRootWindow(connection.x);
  // A width or height of zero or less selects the whole root window from its origin.
  if (width <= 0 || height <= 0) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(connection.x, root, &attributes)) return picture;
    x = y = 0;
    width = attributes.width;
    height = attributes.height;
  }
  XImage* image = XGetImage(connection.x, root, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height),
                            AllPlanes, ZPixmap);
  if (!image) return picture;
  // The test's servers are 24-bit true colour.
  if (image->red_mask == 0xFF0000 && image->green_mask == 0xFF00 && image->blue_mask == 0xFF) {
    picture.width = width;
    picture.height = height;
    picture.pixels.resize(static_cast<size_t>(width) * height);
    for (int row = 0; row < height; ++row)
      for (int column = 0; column < width; ++column)
        picture.pixels[static_cast<size_t>(row) * width + column] =
            static_cast<uint32_t>(XGetPixel(image, column, row)) & 0xFFFFFFu;
  }
  XDestroyImage(image);
  return picture;
}

bool MovePointer(const std::string& display, int x, int y) {
  Connection connection(display);
  if (!connection.x) return false;
  XWarpPointer(connection.x, 0, DefaultRootWindow(connection.x), 0, 0, 0, 0, x, y);
  // Once the server has answered, the window's client has its motion event.
  XSync(connection.x, False);
  return true;
}

OwnScreen RunOnOwnScreen(const std::string& screen, const std::vector<std::string>& settings, std::string& display) {
  const char* own = std::getenv(kOwnScreen);
  // A nonempty setting means this process is the rerun child, which takes the display from it and
  // runs the test body itself.
  if (own && *own) {
    display = own;
    return OwnScreen::kOnOwnScreen;
  }
  if (!VirtualServerInstalled()) return OwnScreen::kNoServer;
  // Children's destructor stops the server, and the game child if still unreaped, on every return
  // path.
  Children children;
  display = StartVirtualServer(children.server, screen);
  EXPECT_FALSE(display.empty()) << "the virtual X server did not start";
  if (display.empty()) return OwnScreen::kRanInChild;
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // No message bus: without one, the bus library would try to start one for the new display
  // (and, where it cannot, leaves what it read behind).
  std::vector<std::string> environment{std::string(kOwnScreen) + "=" + display, "DISPLAY=" + display,
                                       "DBUS_SESSION_BUS_ADDRESS=unix:path=/dev/null/no-bus"};
  environment.insert(environment.end(), settings.begin(), settings.end());
  // Reruns this same executable, found through /proc/self/exe, filtered to the current test only.
  children.game = SpawnProgram({fs::read_symlink("/proc/self/exe").string(),
                                std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name()},
                               environment);
  EXPECT_GT(children.game, 0) << "the test program could not be started again";
  if (children.game <= 0) return OwnScreen::kRanInChild;
  int status = 0;
  // A bound for a hung child, not a measure of speed.
  const bool ended = WaitForChild(children.game, std::chrono::minutes(4), status);
  // Setting the reaped child to -1 keeps the Children destructor from killing or waiting on it
  // again.
  if (ended) children.game = -1;
  EXPECT_TRUE(ended) << "the test did not end on its own screen";
  EXPECT_TRUE(ended && WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the test failed on its own screen (its output is above), status " << status;
  return OwnScreen::kRanInChild;
}

}  // namespace zs::apptest
