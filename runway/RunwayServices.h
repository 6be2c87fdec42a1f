// Installs what the game flow asks of the runway: starting a runway level and registering the
// runway's resources at boot. Sets only the runway's members of the game services.
#pragma once

void InstallRunwayServices();
