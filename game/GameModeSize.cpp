#include "game/GameModeSize.h"

#include <optional>

#include "shell/DebugStream.h"

namespace {

constexpr zs::Point kFallbackSize{800, 600};

// TODO(definitions registry): read the int constant through a TResourceHandle once the registry
// library exists; until then no constant is ever found.
std::optional<int> ReadIntConstant(const wchar_t*) { return std::nullopt; }

int ConstantOr(const wchar_t* name, int fallback) {
  if (std::optional<int> value = ReadIntConstant(name)) return *value;
  zs::DebugStream() << L"no constant " << name << L": game modes use " << fallback;
  return fallback;
}

}  // namespace

zs::Point GameModeDefaultSize() {
  return {ConstantOr(L"GameModeDefaultWidth", kFallbackSize.x), ConstantOr(L"GameModeDefaultHeight", kFallbackSize.y)};
}
