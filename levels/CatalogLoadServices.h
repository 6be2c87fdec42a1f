// What the catalogue load needs of the layers above it: the loading bar's step counter of the
// game's boot script and the scoring diagnostics. The game installs them at start-up; without
// them steps go uncounted and no diagnostics run.
#pragma once

#include <functional>

struct CatalogLoadServices {
  // Counts one finished loading step; called on the loader's thread.
  std::function<void()> advanceLoadingStep;
  // Loads the diagnostics settings and may write scoring statistics over the catalogue.
  std::function<void()> runScoringDiagnostics;
};

void InstallCatalogLoadServices(const CatalogLoadServices& services);
const CatalogLoadServices& GetCatalogLoadServices();
