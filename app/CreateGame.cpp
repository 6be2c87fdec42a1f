// The game the program runs, with the libraries above the game flow installed.
#include "game/Velas3.h"
#include "runway/RunwayServices.h"

zs::Game* CreateGame() {
  InstallRunwayServices();
  return new Velas3();
}
