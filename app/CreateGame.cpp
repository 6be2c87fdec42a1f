// The game the program runs, with the libraries above the game flow installed.
#include "game/Velas3.h"
#include "runway/RunwayServices.h"
#include "studio/StudioServices.h"

zs::Game* CreateGame() {
  InstallRunwayServices();
  InstallStudioServices();
  return new Velas3();
}
