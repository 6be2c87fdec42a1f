// Installs what the game flow needs of the scoring show: its items for the game's item factory.
#pragma once

// Copies the installed game services, sets the show's own and installs the copy; called once at
// start-up (and by tests that build the show's screens).
void InstallScoringShowServices();
