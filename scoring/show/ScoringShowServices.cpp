#include "scoring/show/ScoringShowServices.h"

#include "game/GameServices.h"
#include "game/Velas3Script.h"
#include "runway/RunwayMode.h"
#include "scoring/show/CreateScoringItem.h"
#include "scoring/show/ScoringMode2.h"

void InstallScoringShowServices() {
  GameServices services = GetGameServices();
  services.createScoringItem = &CreateScoringItem;
  services.startScoringShow = [](Velas3Script& flow, GameMode& runway, int32_t priority) -> GameMode* {
    auto* show = flow.StartMode<ScoringMode2>(priority);
    show->BootStrap(dynamic_cast<RunwayMode*>(&runway));
    return show;
  };
  services.registerScoringShowResources = &RegisterScoringMode2Resources;
  InstallGameServices(services);
}
