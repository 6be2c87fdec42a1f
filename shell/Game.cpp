/*
 * Default answers for a game's optional text queries: each returns an empty string.
 */
#include "shell/Game.h"

namespace zs {

std::wstring Game::GetText(const std::wstring&) { return std::wstring(); }

std::wstring Game::GetName() { return std::wstring(); }

}  // namespace zs
