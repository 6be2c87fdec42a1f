/*
 * Keeps a global, atomically stored function pointer that the game installs. DeveloperMode asks
 * that function and answers false while nothing is installed.
 */
#include "scoring/rules/DeveloperModeQuery.h"

#include <atomic>

namespace {

std::atomic<DeveloperModeQuery> installedQuery{nullptr};

}  // namespace

void InstallDeveloperModeQuery(DeveloperModeQuery query) { installedQuery.store(query); }

bool DeveloperMode() {
  const DeveloperModeQuery query = installedQuery.load();
  // The pointer is loaded once, so a concurrent uninstall cannot null it between the check and the
  // call.
  return query != nullptr && query();
}
