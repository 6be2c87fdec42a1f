#include "render/surfaces/Surface.h"

#include <atomic>

namespace zs {
namespace {
// Loader threads create surfaces too.
std::atomic<int> g_surfaceIds{0};
}  // namespace

Surface::Surface() : id_(++g_surfaceIds) {}

}  // namespace zs
