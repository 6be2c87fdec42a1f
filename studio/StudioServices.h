// Installs what the game flow needs of the design studio: the clothing editor's start.
#pragma once

// Copies the game's services, sets the studio's own members and installs the copy.
void InstallStudioServices();
