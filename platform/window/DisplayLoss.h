// When the X display goes away under the game (the player logs out, the server ends), Xlib's
// default handler calls exit(), whose clean-up runs SDL and Xlib again on the dead connection:
// the process then never ends and keeps the single-instance lock. The window layer's handler
// ends the process at once instead. Nothing is saved there: it runs inside whatever Xlib call
// noticed the loss, where the game's state may be half changed; the game saves as it goes.
#pragma once

namespace winlayer {

// The exit status of a game whose display was lost.
constexpr int kDisplayLostExitStatus = 3;

// Replaces Xlib's I/O error handler (process-wide); called once the X11 video driver is up.
void InstallDisplayLossHandler();

}  // namespace winlayer
