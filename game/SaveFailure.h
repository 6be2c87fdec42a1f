// A save that failed is never silent: the player is told in the error box (which the log keeps
// too), naming what was not saved.
#pragma once

#include <string>

// what: "the player list", "the progress of Lea", ...
void TellSaveFailed(const std::wstring& what);
