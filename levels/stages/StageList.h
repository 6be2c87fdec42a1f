// The names of every stage built, in building order: stage number i is names[i]. Process-wide;
// filled while the catalogue loads (before anyone reads it) and read afterwards.
#pragma once

#include <string>
#include <vector>

class StageList {
 public:
  // A fresh catalogue load (or a test) starts the list anew.
  void Clear() { names.clear(); }

  std::vector<std::wstring> names;
};

// Created on first use, never destroyed.
StageList& GetStageList();

// The stage's name; empty for a number outside the list.
std::wstring GetStageName(int stage);
// The name of level j of stage i; empty when the stage is not defined or has no such level.
std::wstring GetLevelName(int stage, int level);
