// The program entry: seeds the random generator, creates the game and lets the application run it.
#include <ctime>

#include "platform/win32/CrtRandom.h"
#include "platform/window/WinUser.h"
#include "shell/ApplicationWin32.h"
#include "shell/Game.h"

int WinMain(HINSTANCE, HINSTANCE, LPSTR, int showCommand) {
  crt_srand(static_cast<unsigned int>(std::time(nullptr)));
  zs::Game* game = CreateGame();
  // A start-up failure (a second instance, no display) must not look like a normal end.
  return zs::GetApplication()->Run(game, showCommand) ? 0 : 1;
}

// The program reads no command line.
int main() { return WinMain(nullptr, nullptr, nullptr, SW_SHOWDEFAULT); }
