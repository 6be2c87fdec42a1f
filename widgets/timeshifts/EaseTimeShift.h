// The cosine curves by their exact names: the first step of the game's curve creation.
#pragma once

#include <string>

namespace zs {

class TimeShift;

// "CosineEaseInOutTimeShift" or "InverseCosineEaseInOutTimeShift" (case matters); null otherwise,
// so the factory chain goes on.
TimeShift* CreateEaseTimeShift(const std::wstring& name);

}  // namespace zs
