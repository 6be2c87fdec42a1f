/*
 * Copies the current game services, fills in the runway start and resource registration, then
 * installs the copy back.
 */
#include "runway/RunwayServices.h"

#include "game/GameServices.h"
#include "game/Velas3Script.h"
#include "runway/RegisterRunwayResources.h"
#include "runway/RunwayMode.h"

void InstallRunwayServices() {
  GameServices services = GetGameServices();
  services.startRunway = [](Velas3Script& flow) { flow.StartMode<RunwayMode>(); };
  services.registerRunwayResources = [] { RegisterRunwayResources(); };
  InstallGameServices(services);
}
