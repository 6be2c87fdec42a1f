// The definition tags of the levels and styles: "Style", "AttributeCombos", "level", "stage".
#pragma once

class ZuvoResourceRegistry;

void RegisterLevelFactories(ZuvoResourceRegistry& registry);
