/*
 * Forwards the logical screen size to the renderer's screen size and the pointer position to the
 * event queue.
 */
#include "framework/LogicalScreen.h"

#include "render/ScreenSize.h"
#include "shell/EventQueue.h"

namespace zs {

int32_t GetLogicalWidth() { return GetScreenWidth(); }
int32_t GetLogicalHeight() { return GetScreenHeight(); }

zs::Point GetMousePosition() {
  int x = 0;
  int y = 0;
  GetLastMousePosition(x, y);
  return zs::Point(x, y);
}

}  // namespace zs
