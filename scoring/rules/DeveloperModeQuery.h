// Whether the game runs in developer mode. The flag belongs to the game's main flow, above this
// library: the game installs the question at start-up; until then the answer is false.
#pragma once

using DeveloperModeQuery = bool (*)();

// Null uninstalls. Safe from any thread.
void InstallDeveloperModeQuery(DeveloperModeQuery query);
bool DeveloperMode();
