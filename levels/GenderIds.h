// The two gender ids the level data compares with: the interned "female" and "male".
#pragma once

#include "data/istring.h"

inline const istring& FemaleGenderId() {
  static const istring id(L"female");
  return id;
}

inline const istring& MaleGenderId() {
  static const istring id(L"male");
  return id;
}
