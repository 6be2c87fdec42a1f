// The process-wide logical screen size (800 x 600 until the display is initialised), read by
// the application and the item framework without a display at hand.
#pragma once

namespace zs {

int GetScreenWidth();
int GetScreenHeight();
void SetScreenSize(int width, int height);

}  // namespace zs
