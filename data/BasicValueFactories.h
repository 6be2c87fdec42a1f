// The thirteen basic definition tags ("bool", "int", "float", "Point", "Rect", "Vector3",
// "wstring" and the arrays "intarray" to "wstringarray"), which every registry knows.
#pragma once

class ZuvoResourceRegistry;

void RegisterBasicValueFactories(ZuvoResourceRegistry& registry);
