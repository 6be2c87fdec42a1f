#include "scoring/show/ScoringShowServices.h"

#include "game/GameServices.h"
#include "scoring/show/CreateScoringItem.h"

void InstallScoringShowServices() {
  GameServices services = GetGameServices();
  services.createScoringItem = &CreateScoringItem;
  InstallGameServices(services);
}
