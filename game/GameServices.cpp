/*
 * One function-local static holds the services; installing copies over every member, empty ones
 * included.
 */
#include "game/GameServices.h"

namespace {

GameServices& Installed() {
  static GameServices services;
  return services;
}

}  // namespace

void InstallGameServices(const GameServices& services) { Installed() = services; }

const GameServices& GetGameServices() { return Installed(); }
