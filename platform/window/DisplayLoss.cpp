#include "platform/window/DisplayLoss.h"

#include <X11/Xlib.h>
#include <unistd.h>

namespace winlayer {

namespace {

// Only async-signal-safe calls: the process may be in the middle of anything.
int EndOnDisplayLoss(Display*) {
  static const char kLine[] = "window layer: the display connection was lost; the game ends now\n";
  ssize_t written = write(STDERR_FILENO, kLine, sizeof(kLine) - 1);
  (void)written;
  _exit(kDisplayLostExitStatus);
}

}  // namespace

void InstallDisplayLossHandler() { XSetIOErrorHandler(&EndOnDisplayLoss); }

}  // namespace winlayer
