/*
 * Fills the game's service table with the scoring show's entry points. These cover item creation,
 * registering both shows' resources, and starting, finding and quitting the current show
 * (ScoringMode2) and the older one (ScoringMode). StartShow decides where a show runs, and each
 * start lambda then hands the show its runway, which the dynamic_cast leaves null when the given
 * mode is no RunwayMode.
 */
#include "scoring/show/ScoringShowServices.h"

#include "game/GameServices.h"
#include "game/Velas3.h"
#include "game/Velas3Script.h"
#include "runway/RunwayMode.h"
#include "scoring/show/CreateScoringItem.h"
#include "scoring/show/ScoringMode.h"
#include "scoring/show/ScoringMode2.h"

// The game's flow starts a show as one of its modes; without a flow (a runway on its own) the
// show starts beside the runway.
namespace {
template <typename Show>
Show* StartShow(GameMode& runway, int32_t priority) {
  // Under a flow, the flow creates and starts the mode. Otherwise the show is built here and
  // started in the runway's parent, so it runs beside the runway.
  if (Velas3Script* flow = GetGameScript()) return flow->StartMode<Show>(priority);
  Show* show = new Show();
  show->SetPriority(priority);
  show->StartInParent(runway.GetParent(), std::wstring());
  return show;
}
}  // namespace

void InstallScoringShowServices() {
  GameServices services = GetGameServices();
  services.createScoringItem = &CreateScoringItem;
  services.startScoringShow = [](GameMode& runway, int32_t priority) -> GameMode* {
    // The runway reaches the show only after StartShow has started it.
    ScoringMode2* show = StartShow<ScoringMode2>(runway, priority);
    show->BootStrap(dynamic_cast<RunwayMode*>(&runway));
    return show;
  };
  services.registerScoringShowResources = [] {
    RegisterScoringModeResources();
    RegisterScoringMode2Resources();
  };
  services.scoringShow = []() -> GameMode* {
    // The current show counts only while it is running, so a stopped one that still exists gives
    // null; olderScoringShow returns whatever GetScoringMode gives.
    ScoringMode2* show = GetScoringMode2();
    return show && show->IsRunning() ? show : nullptr;
  };
  services.quitScoringShow = [] {
    if (ScoringMode2* show = GetScoringMode2(); show && show->IsRunning()) show->Quit();
  };
  services.startOlderScoringShow = [](GameMode& runway, int32_t priority) -> GameMode* {
    ScoringMode* show = StartShow<ScoringMode>(runway, priority);
    show->SetRunway(dynamic_cast<RunwayMode*>(&runway));
    return show;
  };
  services.olderScoringShow = []() -> GameMode* { return GetScoringMode(); };
  services.quitOlderScoringShow = [] {
    if (ScoringMode* show = GetScoringMode()) show->Quit();
  };
  // The services were read as a copy, so none of the changes above take effect until this install.
  InstallGameServices(services);
}
