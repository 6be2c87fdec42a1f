// Log lines of the scoring rules about data they cannot use: each distinct line is written once
// per process, since scoring runs every frame for the live models and per outfit in statistics.
#pragma once

#include <string>

namespace scoring {

void LogOnce(const std::wstring& line);
// Tests only: every line may be logged again.
void ForgetLoggedLinesForTests();

}  // namespace scoring
