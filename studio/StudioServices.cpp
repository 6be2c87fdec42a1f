/*
 * Fills a copy of the game's service table with the studio's entry points: starting the clothing
 * editor and the designer mode, registering their resources, a check whether the designer is open,
 * and the five layer-swap functions. It then installs the copy.
 */
#include "studio/StudioServices.h"

#include "game/GameServices.h"
#include "game/Velas3Script.h"
#include "studio/ClothingEditorMode.h"
#include "studio/RegisterClothingEditorResources.h"
#include "studio/LayeringSwapKeys.h"
#include "studio/SpecialDesignerMode.h"

void InstallStudioServices() {
  GameServices services = GetGameServices();
  services.startClothingEditor = [](Velas3Script& flow) { flow.StartMode<ClothingEditorMode>(); };
  services.registerClothingEditorResources = [] { RegisterClothingEditorResources(); };
  services.startSpecialDesigner = [](Velas3Script& flow) { flow.StartMode<SpecialDesignerMode>(); };
  services.registerSpecialDesignerResources = &RegisterSpecialDesignerResources;
  // The designer counts as open only while a live instance exists and its state is neither
  // kShutdown nor kEnd.
  services.specialDesignerOpen = [] {
    const SpecialDesignerMode* mode = GetSpecialDesignerMode();
    return mode && mode->GetState() != GameMode::kShutdown && mode->GetState() != GameMode::kEnd;
  };
  services.swapLayersTopBottom = &SwapLayersTopBottom;
  services.swapLayersBottomShoes = &SwapLayersBottomShoes;
  services.swapLayersShoesOnePiece = &SwapLayersShoesOnePiece;
  services.swapLayersTopAccessory = &SwapLayersTopAccessory;
  services.swapLayersOnePieceAccessory = &SwapLayersOnePieceAccessory;
  InstallGameServices(services);
}
