#include "render/ScreenSize.h"

#include <atomic>

namespace zs {
namespace {
// Loader threads build items of the default size while the main thread runs.
std::atomic<int> g_width{800};
std::atomic<int> g_height{600};
}  // namespace

int GetScreenWidth() { return g_width; }
int GetScreenHeight() { return g_height; }
void SetScreenSize(int width, int height) {
  g_width = width;
  g_height = height;
}

}  // namespace zs
