/*
 * The base frame step does nothing and reports quit at once.
 */
#include "shell/Application2.h"

namespace zs {

bool Application2::FrameStep(bool, unsigned&, int&) { return true; }

}  // namespace zs
