/*
 * Defaults are zero origin, no display, alpha 255, identity transform and no extra.
 */
#include "framework/DrawContext.h"

namespace zs {

DrawContext::DrawContext() : origin(0, 0), display(nullptr), alpha(255), transform(Matrix4::Identity()), extra(nullptr) {}

}  // namespace zs
