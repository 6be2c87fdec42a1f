// The game the program runs.
#include "game/Velas3.h"

zs::Game* CreateGame() { return new Velas3(); }
