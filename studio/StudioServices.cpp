#include "studio/StudioServices.h"

#include "game/GameServices.h"
#include "game/Velas3Script.h"
#include "studio/ClothingEditorMode.h"

void InstallStudioServices() {
  GameServices services = GetGameServices();
  services.startClothingEditor = [](Velas3Script& flow) { flow.StartMode<ClothingEditorMode>(); };
  InstallGameServices(services);
}
