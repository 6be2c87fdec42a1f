// The reference-counting base lives with the shell, whose clock filter is counted too.
#pragma once

#include "shell/system/RefCounter.h"
