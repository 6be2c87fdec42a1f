// Puts the eight cutscene commands in the script keyword table. Called once at start-up: in a
// static library, registrars that nothing references would be dropped by the linker and the
// commands would silently be missing.
#pragma once

void RegisterCutsceneCommands();
