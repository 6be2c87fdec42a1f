// The game the program runs, with the libraries above the game flow installed.
#include "game/Velas3.h"
#include "runway/RunwayServices.h"
#include "scoring/show/ScoringShowServices.h"
#include "studio/StudioServices.h"

zs::Game* CreateGame() {
  InstallRunwayServices();
  InstallScoringShowServices();
  InstallStudioServices();
  return new Velas3();
}
