#include "studio/StudioServices.h"

#include "game/GameServices.h"
#include "game/Velas3Script.h"
#include "studio/ClothingEditorMode.h"
#include "studio/RegisterClothingEditorResources.h"

void InstallStudioServices() {
  GameServices services = GetGameServices();
  services.startClothingEditor = [](Velas3Script& flow) { flow.StartMode<ClothingEditorMode>(); };
  services.registerClothingEditorResources = [] { RegisterClothingEditorResources(); };
  InstallGameServices(services);
}
