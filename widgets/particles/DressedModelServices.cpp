/*
 * Keeps one process-wide copy of the services in a function-local static. Installing overwrites
 * that copy, and until then both functions are empty.
 */
#include "widgets/particles/DressedModelServices.h"

namespace zs {

namespace {

DressedModelServices& Installed() {
  static DressedModelServices services;
  return services;
}

}  // namespace

void InstallDressedModelServices(const DressedModelServices& services) { Installed() = services; }

const DressedModelServices& GetDressedModelServices() { return Installed(); }

}  // namespace zs
