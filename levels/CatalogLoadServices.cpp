/*
 * One set of services lives in a function-local static. Installing copies over it, and reading
 * before any install gives empty functions.
 */
#include "levels/CatalogLoadServices.h"

namespace {

CatalogLoadServices& Installed() {
  static CatalogLoadServices services;
  return services;
}

}  // namespace

void InstallCatalogLoadServices(const CatalogLoadServices& services) { Installed() = services; }

const CatalogLoadServices& GetCatalogLoadServices() { return Installed(); }
