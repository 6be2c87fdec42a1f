#include "scoring/show/ScoringShowServices.h"

#include "game/GameServices.h"
#include "game/Velas3.h"
#include "game/Velas3Script.h"
#include "runway/RunwayMode.h"
#include "scoring/show/CreateScoringItem.h"
#include "scoring/show/ScoringMode.h"
#include "scoring/show/ScoringMode2.h"

void InstallScoringShowServices() {
  GameServices services = GetGameServices();
  services.createScoringItem = &CreateScoringItem;
  services.startScoringShow = [](GameMode& runway, int32_t priority) -> GameMode* {
    ScoringMode2* show = nullptr;
    if (Velas3Script* flow = GetGameScript()) {
      show = flow->StartMode<ScoringMode2>(priority);
    } else {
      show = new ScoringMode2();
      show->SetPriority(priority);
      show->StartInParent(runway.GetParent(), std::wstring());
    }
    show->BootStrap(dynamic_cast<RunwayMode*>(&runway));
    return show;
  };
  services.registerScoringShowResources = [] {
    RegisterScoringModeResources();
    RegisterScoringMode2Resources();
  };
  services.scoringShow = []() -> GameMode* {
    ScoringMode2* show = GetScoringMode2();
    return show && show->IsRunning() ? show : nullptr;
  };
  services.quitScoringShow = [] {
    if (ScoringMode2* show = GetScoringMode2(); show && show->IsRunning()) show->Quit();
  };
  services.startOlderScoringShow = [](GameMode& runway, int32_t priority) -> GameMode* {
    ScoringMode* show = nullptr;
    if (Velas3Script* flow = GetGameScript()) {
      show = flow->StartMode<ScoringMode>(priority);
    } else {
      show = new ScoringMode();
      show->SetPriority(priority);
      show->StartInParent(runway.GetParent(), std::wstring());
    }
    show->SetRunway(dynamic_cast<RunwayMode*>(&runway));
    return show;
  };
  services.olderScoringShow = []() -> GameMode* { return GetScoringMode(); };
  services.quitOlderScoringShow = [] {
    if (ScoringMode* show = GetScoringMode()) show->Quit();
  };
  InstallGameServices(services);
}
