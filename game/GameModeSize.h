// The size every game mode item takes: the int constants "GameModeDefaultWidth" and
// "GameModeDefaultHeight" of "xml/constants.xml", 800 by 600 (logged) when the data lacks them.
#pragma once

#include "shell/geometry/Point.h"

zs::Point GameModeDefaultSize();
